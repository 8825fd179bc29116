#pragma once
// What a window does when its close completes; a close handler may change it.
enum class TCloseAction { caNone, caHide, caFree, caMinimize };
