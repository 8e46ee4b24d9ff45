#pragma once

// <windows.h> turns some names of the toolkit's operations into macros, and a host would then ask
// the DLLs for `GetMessageW`. Here each macro gives way to a function that calls the same Windows
// function. Every header of the toolkit brings this one in, provided that <windows.h> came first.

#if defined(UNICODE)
#define VORN_WINDOWS_FUNCTION(narrow, wide) wide
#else
#define VORN_WINDOWS_FUNCTION(narrow, wide) narrow
#endif

#if defined(GetClassName)
#undef GetClassName
static inline int GetClassName(HWND window, LPTSTR name, int capacity) {
  return VORN_WINDOWS_FUNCTION(GetClassNameA, GetClassNameW)(window, name, capacity);
}
#endif

#if defined(GetMessage)
#undef GetMessage
static inline BOOL GetMessage(LPMSG message, HWND window, UINT first, UINT last) {
  return VORN_WINDOWS_FUNCTION(GetMessageA, GetMessageW)(message, window, first, last);
}
#endif

#undef VORN_WINDOWS_FUNCTION
