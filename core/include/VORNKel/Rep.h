#pragma once

/// The representations that one pass over an assembly's parts produces.
enum class VORNKelRep : int { None = 0, Visualization = 1, Mechanical = 2, Both = 3 };
