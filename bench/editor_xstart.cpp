// Map editor start on the X platform (run under Xvfb: bench/xvfb-bench.sh): the host
// program started as a user starts it, with a catalogue of its own beside a copy of it,
// timed from the process start to the log window's unmap on the X server, the moment the
// catalogue loading ends; `main_shown_ms` is when the editor window was mapped.
// - 2,000 categories, each with a picture and properties, every leaf at the top of the
//   menu: target 1.0 s.
// - a menu 10,000 / 200,000 branches deep: targets 1.5 s / 6 s.
#include <benchmark/benchmark.h>
#include <QDir>
#include <QFile>
#include <QImage>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <xcb/xcb.h>
#include "tests/support/TestFiles.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// The editor's data folder beside a copy of the host (which runs from its own folder).
// The programs come from the build's out/ folder, or from VORBANE_BENCH_OUT when set (to
// time another build of them).
void MakeProgramFolder(const std::string& root, const std::string& itemsXml) {
    const char* env = std::getenv("VORBANE_BENCH_OUT");
    const QString out = env && *env ? QString(env) : QString(VORBANE_OUT_DIR);
    const QString r = QString::fromStdString(root);
    QDir(r).mkpath("data/special_img");
    QFile::copy(out + "/orvan-host", r + "/orvan-host");
    QFile::setPermissions(r + "/orvan-host",
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::link(out + "/orvan.so", r + "/orvan.so");
    QImage pic(16, 16, QImage::Format_RGB888);
    pic.fill(Qt::gray);
    pic.save(r + "/data/special_img/nothing.png");
    pic.save(r + "/data/special_img/noimg.png");
    QImage relief(161, 161, QImage::Format_RGB888);
    relief.fill(Qt::darkGreen);
    relief.save(r + "/data/defmap.bmp");
    std::ofstream(root + "/data/items.xml", std::ios::binary) << itemsXml;
}

// A picture of its own for each of the first `cats` categories c0, c1, ...
void AddPictures(const std::string& root, int cats) {
    if (cats <= 0) return;
    const QString r = QString::fromStdString(root);
    QDir(r).mkpath("data/items_img");
    QImage pic(16, 16, QImage::Format_RGB888);
    pic.fill(Qt::darkRed);
    pic.save(r + "/data/items_img/c0.png");
    for (int i = 1; i < cats; ++i)
        QFile::copy(r + "/data/items_img/c0.png", r + QString("/data/items_img/c%1.png").arg(i));
}

std::string FlatCatalogue(int cats) {
    std::string x =
        "<Top><info><PhotoFormat extension=\".png\"/></info><Props_inc>"
        "<Wspolne><ApplyFor cats=\"c0\"/><Property name=\"team\" value=\"2\"/>"
        "</Wspolne></Props_inc><Categories>";
    for (int i = 0; i < cats; ++i)
        x += "<c" + std::to_string(i) + " title=\"Kategoria " + std::to_string(i) +
             "\" radius=\"2.5\" kind=\"build\"><Property name=\"power\" value=\"12\"/></c" +
             std::to_string(i) + ">";
    x += "</Categories><Categories_menu>";
    for (int i = 0; i < cats; ++i) x += "<Item name=\"c" + std::to_string(i) + "\"/>";
    return x + "</Categories_menu></Top>";
}

std::string DeepCatalogue(int depth) {
    std::string x =
        "<Top><info><PhotoFormat extension=\".png\"/></info><Props_inc/>"
        "<Categories><a title=\"A\" radius=\"1\"/></Categories><Categories_menu>";
    for (int i = 0; i < depth; ++i) x += "<Node title=\"n\">";
    x += "<Item name=\"a\"/>";
    for (int i = 0; i < depth; ++i) x += "</Node>";
    return x + "</Categories_menu></Top>";
}

// Top-level windows mapped and unmapped on the display, by their title.
class XWatch {
public:
    XWatch() : c_(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(c_)) return;
        root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(c_, root_, XCB_CW_EVENT_MASK, &mask);
        netName_ = Atom("_NET_WM_NAME");
        utf8_ = Atom("UTF8_STRING");
        xcb_flush(c_);
        ok_ = true;
    }
    ~XWatch() { xcb_disconnect(c_); }
    bool Ok() const { return ok_; }

    struct Times {
        double logHidden = -1, mainShown = -1;
    };
    // Waits (up to timeoutS) for the log window's unmap and the editor window's map.
    Times Wait(Clock::time_point start, double timeoutS) {
        Times t;
        xcb_window_t log = 0;
        const auto since = [&] {
            return std::chrono::duration<double>(Clock::now() - start).count();
        };
        while ((t.logHidden < 0 || t.mainShown < 0) && since() < timeoutS) {
            xcb_generic_event_t* e = xcb_poll_for_event(c_);
            if (!e) {
                pollfd p{xcb_get_file_descriptor(c_), POLLIN, 0};
                ::poll(&p, 1, 5);
                continue;
            }
            const uint8_t type = e->response_type & 0x7f;
            if (type == XCB_MAP_NOTIFY) {
                const auto* m = reinterpret_cast<xcb_map_notify_event_t*>(e);
                const std::string name = Name(m->window);
                if (name == "Okno logów") log = m->window;
                if (name == "Harnwick - Vire Editor" && t.mainShown < 0) t.mainShown = since();
            } else if (type == XCB_UNMAP_NOTIFY) {
                const auto* u = reinterpret_cast<xcb_unmap_notify_event_t*>(e);
                if (log && u->window == log && t.logHidden < 0) t.logHidden = since();
            }
            std::free(e);
        }
        return t;
    }

private:
    xcb_atom_t Atom(const char* name) {
        auto* r = xcb_intern_atom_reply(
            c_, xcb_intern_atom(c_, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t a = r ? r->atom : 0;
        std::free(r);
        return a;
    }
    std::string Name(xcb_window_t w) {
        auto* r = xcb_get_property_reply(c_, xcb_get_property(c_, 0, w, netName_, utf8_, 0, 256),
                                         nullptr);
        std::string s;
        if (r)
            s.assign(static_cast<const char*>(xcb_get_property_value(r)),
                     size_t(xcb_get_property_value_length(r)));
        std::free(r);
        return s;
    }

    xcb_connection_t* c_;
    xcb_window_t root_ = 0;
    xcb_atom_t netName_ = 0, utf8_ = 0;
    bool ok_ = false;
};

void RunStart(benchmark::State& state, const std::string& itemsXml, int pictures, double timeoutS) {
    if (!std::getenv("DISPLAY"))
        return state.SkipWithError("needs an X display (bench/xvfb-bench.sh)");
    XWatch x;
    if (!x.Ok()) return state.SkipWithError("cannot reach the X display");
    const testfiles::TempDir tmp;
    MakeProgramFolder(tmp.Path(), itemsXml);
    AddPictures(tmp.Path(), pictures);
    const std::string host = tmp.Path() + "/orvan-host";
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    double mainShown = 0;
    for (auto _ : state) {
        char* argv[] = {const_cast<char*>(host.c_str()), nullptr};
        const auto start = Clock::now();
        pid_t pid = 0;
        if (posix_spawn(&pid, host.c_str(), nullptr, nullptr, argv, environ) != 0)
            return state.SkipWithError("the host did not start");
        const XWatch::Times t = x.Wait(start, timeoutS);
        ::kill(pid, SIGTERM);
        int status = 0;
        ::waitpid(pid, &status, 0);
        if (t.logHidden < 0 || t.mainShown < 0)
            return state.SkipWithError("the loading did not end in time");
        state.SetIterationTime(t.logHidden);
        mainShown = t.mainShown * 1e3;
    }
    state.counters["main_shown_ms"] = mainShown;
}

void BM_XStartFlat2000(benchmark::State& state) { RunStart(state, FlatCatalogue(2000), 2000, 60); }
BENCHMARK(BM_XStartFlat2000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

void BM_XStartDeep10k(benchmark::State& state) { RunStart(state, DeepCatalogue(10000), 0, 120); }
BENCHMARK(BM_XStartDeep10k)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

void BM_XStartDeep200k(benchmark::State& state) { RunStart(state, DeepCatalogue(200000), 0, 600); }
BENCHMARK(BM_XStartDeep200k)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

} // namespace
