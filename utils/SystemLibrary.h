#pragma once

// A library of the system loaded when it is first needed, not with the program (Unix-like systems):
// loading a library and all it depends on costs every start some milliseconds, and many sessions
// never need it. A library once opened stays open for the life of the program, so the functions found
// in it stay valid.
// A table of a library's functions (a struct with one pointer member per function, each named as the
// function) is filled in by expanding its list of functions with one of these, in a function that holds
// the table as `library` and, for a library loaded on first use, its `handle`, `file` and `what`.
#define ORBISANE_LOAD_FUNCTION(name) orbisane::system_library::bind(handle, file, what, #name, library.name);
#define ORBISANE_LINK_FUNCTION(name) library.name = &::name;

namespace orbisane::system_library {

// Opens the library of the given file name (as the loader knows it). Throws std::runtime_error
// naming the library, described by `what` ("cryptographic library"), when it cannot be loaded.
void* open(const char* file, const char* what);

// The address of the named function in an opened library; throws as open() does when it has none.
void* function(void* library, const char* file, const char* what, const char* name);

// Finds the named function and stores it in the pointer given.
template <typename Function>
void bind(void* library, const char* file, const char* what, const char* name, Function& pointer) {
  pointer = reinterpret_cast<Function>(function(library, file, what, name));
}

}  // namespace orbisane::system_library
