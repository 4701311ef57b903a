/*
 * Finds objects by a path of names, breadth first. Follow checks one name and hands the rest of
 * the path to FindBelow, which calls Follow for each candidate; FindNearest repeats this from ever
 * higher starting points.
 */
#include "engine/scene/ObjectSearch.h"

#include "engine/scene/Object.h"

namespace Engine {
namespace {

/// What `path` leads to when `first` is taken for its first name.
Object* Follow(Object& first, std::string_view path, const ObjectTest& test) {
    const std::size_t slash = path.find('/');
    if (first.Name() != path.substr(0, slash)) return nullptr;
    // Only the object that the last name leads to has to pass the test.
    if (slash == std::string_view::npos) return test(first) ? &first : nullptr;
    return FindBelow(first, path.substr(slash + 1), test);
}

}  // namespace

Object* FindBelow(const Object& top, std::string_view path, const ObjectTest& test) {
    std::vector<Object*> queue = top.Children();
    for (std::size_t next = 0; next < queue.size(); ++next) {
        Object& object = *queue[next];
        // If A fits but the rest of A/B is not below it, the search goes on to the next A.
        if (Object* found = Follow(object, path, test)) return found;
        for (int i = 0; i < object.ChildCount(); ++i) queue.push_back(&object.Child(i));
    }
    return nullptr;
}

Object* FindNearest(Object& from, const Object& scope, std::string_view path, const ObjectTest& test) {
    if (path == ".") return test(from) ? &from : nullptr;
    if (path == "..") return &from != &scope && from.Parent() && test(*from.Parent()) ? from.Parent() : nullptr;
    // At each level the descendants come before the object itself, and the scope is the last level
    // tried.
    for (Object* around = &from; around; around = around == &scope ? nullptr : around->Parent()) {
        if (Object* found = FindBelow(*around, path, test)) return found;
        if (Object* found = Follow(*around, path, test)) return found;
    }
    return nullptr;
}

}  // namespace Engine
