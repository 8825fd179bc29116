#pragma once
// What a window does when its close completes; a close handler may change it.
#include <QCloseEvent>
#include "platform/gui/Application.h"

namespace orvan {

enum class TCloseAction { caNone, caHide, caFree, caMinimize };

// The one way from a window's close event to its FormClose handler: the handler starts
// from caHide and may keep the window open with caNone. Nothing it raises leaves.
template <class Form> void CloseThroughFormClose(Form* form, QCloseEvent* e) {
    TCloseAction action = TCloseAction::caHide;
    vcl::Guarded([&] { form->FormClose(form, action); });
    if (action == TCloseAction::caNone)
        e->ignore();
    else
        e->accept();
}

} // namespace orvan
