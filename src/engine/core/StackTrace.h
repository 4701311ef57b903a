#pragma once

#include <memory>
#include <string>

namespace Engine {

/// The calls that led somewhere. Taking one is cheap; naming its calls reads the program's debugging data, so that
/// waits until someone asks.
class StackTrace {
public:
    /// The calls that led to the caller of this.
    static StackTrace Here();

    bool Empty() const { return !frames; }
    /// One line a call, innermost first: the function, and its file and line where the program knows them.
    std::string Describe() const;

private:
    struct Frames;
    std::shared_ptr<const Frames> frames;
};

}  // namespace Engine
