#pragma once

#if defined(_WIN32)
#define VORN_EXPORT __declspec(dllexport)
#define VORN_IMPORT __declspec(dllimport)
#else
#define VORN_EXPORT __attribute__((visibility("default")))
#define VORN_IMPORT VORN_EXPORT
#endif

/// Marks what the platform library exports.
#if defined(VORNPlatform_EXPORTS)
#define VORN_API VORN_EXPORT
#else
#define VORN_API VORN_IMPORT
#endif

/// Marks the definition of a function that is looked up by name in a loaded library.
#define VORN_ENTRY_POINT extern "C" VORN_EXPORT

/// Has the compiler check a call's arguments against its `printf` format.
#if defined(__clang__)
#define VORN_PRINTF(text, first) __attribute__((format(printf, text, first)))
#else
#define VORN_PRINTF(text, first) __attribute__((format(gnu_printf, text, first)))
#endif

#if defined(GetClassName) || defined(GetMessage)
#include <VORNBase/WindowsNames.h>
#endif
