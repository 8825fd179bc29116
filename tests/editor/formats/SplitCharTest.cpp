/*
 * Checks SplitChar against a table of texts and one appending case. It splits a text at a single
 * separator character into the pieces between separators, keeps empty and space-padded pieces, and
 * appends them after whatever the list already holds.
 */
#include <gtest/gtest.h>
#include "editor/core/formats/CatalogueLoader.h"

using namespace orvan;

namespace {

struct SplitCase {
    const char* Text;
    std::vector<std::string> Pieces;
};

TEST(SplitChar, PiecesBetweenCommas) {
    // A trailing separator adds no empty piece: "A," gives one piece and "," gives one empty
    // piece, while "A,,B" keeps its inner empty one.
    const SplitCase cases[] = {
        {"", {}},          {"A", {"A"}},     {"A,B", {"A", "B"}},         {"A,,B", {"A", "", "B"}},
        {",A", {"", "A"}}, {"A,", {"A"}},    {"A, B", {"A", " B"}},       {",", {""}},
        {",,", {"", ""}},  {" A ", {" A "}}, {"Żuk,ćma", {"Żuk", "ćma"}},
    };
    for (const SplitCase& c : cases) {
        std::vector<std::string> out;
        SplitChar(out, ',', c.Text);
        EXPECT_EQ(out, c.Pieces) << "text: \"" << c.Text << "\"";
    }
}

TEST(SplitChar, AppendsToWhatTheListHolds) {
    std::vector<std::string> out{"old"};
    SplitChar(out, ';', "a;b");
    EXPECT_EQ(out, (std::vector<std::string>{"old", "a", "b"}));
}

} // namespace
