#pragma once

/// Which axis of a model points up.
enum class VORNOrientation : int { Unknown = 0, XUp = 1, YUp = 2, ZUp = 3 };
