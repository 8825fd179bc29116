// Compiles nothing of its own: its target carries the precompiled headers that every
// test program of its kind reuses (cmake/VorbaneHelpers.cmake).
