#pragma once

#include <memory>

namespace Engine {

/// Something loaded from content and shared by all who use it. As a field it is written as its resource path, or
/// (for a type with Describe) in place.
template <class T>
using Asset = std::shared_ptr<const T>;

}  // namespace Engine
