#pragma once

#include <utility>
#include <vector>

/// The toolkit's names for a growable array and a pair.
template <class T>
using VORNDynamicArray = std::vector<T>;

template <class A, class B>
using VORNPair = std::pair<A, B>;
