#pragma once
// The heap of a program that works on large documents.

namespace vcl {

// Memory that one large operation frees stays in the process for the next one, up to
// 256 MiB of it unused, instead of going back to the system at once: each page fresh
// from the system costs microseconds, and opening or saving a map of 100,000 objects
// takes tens of thousands of them. Blocks of 32 MiB and more still come from the system
// and go back to it when freed.
void KeepFreedMemory();

} // namespace vcl
