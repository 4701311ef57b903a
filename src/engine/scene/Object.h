#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

/// A named node of the scene, with a pose. It owns its behaviours and its children.
/// Nothing is freed before the end of the frame, so plain pointers are good for the current call.
class Object final : public Tracked {
public:
    static Object& Create(std::string name, Object* parent = nullptr);
    /// At the end of the frame, or of the first frame after `seconds`; until then everything keeps working.
    void Destroy(float seconds = 0);
    void DestroyChildren();
    /// This, or something above it, goes at the end of this frame.
    bool IsBeingDestroyed() const;
    /// Lets a root object outlive scene loads.
    void KeepAcrossScenes() { kept = true; }

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    /// The names from the root down, joined by '/'.
    std::string Path() const;
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    /// 0 to 31.
    int Layer() const { return layer; }
    void SetLayer(int value) { layer = value & 31; }

    bool IsActive() const { return active; }
    bool IsActiveInTree() const { return activeInTree; }
    /// Deactivating also stops the routines of every behaviour here and below.
    void SetActive(bool value);

    // The tree

    /// Null for a root.
    Object* Parent() const { return parent && parent->parent ? parent : nullptr; }
    Object& Root();
    /// It becomes the last child.
    void SetParent(Object* newParent, bool keepWorldPose = true);
    bool IsWithin(const Object& ancestorOrSelf) const;
    int ChildCount() const { return static_cast<int>(children.size()); }
    Object& Child(int index) const { return *children.at(index); }
    /// A copy, so the tree may change during the walk.
    std::vector<Object*> Children() const;
    int SiblingIndex() const;
    /// Clamped, so 0 is the first and any large number the last.
    void SetSiblingIndex(int index);
    /// The nearest descendant of that name; "A/B" is the B nearest to the nearest A. Null when there is none.
    Object* Find(std::string_view path) const;
    /// Visits this and its descendants, parents first. The tree must not change meanwhile.
    void ForEach(const std::function<void(Object&)>& visit, bool includeInactive = false);

    // Behaviours. T may be a base class or an interface; the searches give null when there is none.

    template <class T>
    T& Add() {
        return static_cast<T&>(Add(BehaviourTypeOf<T>));
    }
    Behaviour& Add(const BehaviourType& type);
    const std::vector<std::unique_ptr<Behaviour>>& Behaviours() const { return behaviours; }

    template <class T>
    T* Get() const {
        for (const auto& behaviour : behaviours) {
            if (T* match = dynamic_cast<T*>(behaviour.get())) return match;
        }
        return nullptr;
    }
    /// Throws when there is none.
    template <class T>
    T& Require() const {
        T* found = Get<T>();
        if (!found) ThrowMissing(typeid(T));
        return *found;
    }
    /// Here or above.
    template <class T>
    T* GetAbove() const {
        T* found = Get<T>();
        return found || !Parent() ? found : Parent()->GetAbove<T>();
    }
    /// Here or below.
    template <class T>
    T* GetBelow(bool includeInactive = false) const {
        T* found = Get<T>();
        for (auto child = children.begin(); !found && child != children.end(); ++child) {
            if (includeInactive || (*child)->active) found = (*child)->GetBelow<T>(includeInactive);
        }
        return found;
    }
    template <class T>
    std::vector<T*> GetAllBelow(bool includeInactive = false) {
        std::vector<T*> found;
        for (Behaviour* behaviour : BehavioursBelow(includeInactive)) {
            if (T* match = dynamic_cast<T*>(behaviour)) found.push_back(match);
        }
        return found;
    }
    /// Calls OnMessage on this object's behaviours.
    void Send(std::string_view message);

    // The pose

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 value);
    void SetLocalRotation(Quat value);
    void SetLocalScale(Vec3 value);
    Vec3 LocalEuler() const { return ToEuler(localRotation); }
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    /// The point in the parent that the local position counts from; the canvas puts a widget's anchor here.
    Vec3 Origin() const { return origin; }
    void SetOrigin(Vec3 value);

    const Mat4& WorldMatrix() const;
    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    Vec3 WorldScale() const;
    void SetPosition(Vec3 value);
    void SetRotation(Quat value);
    Vec3 Euler() const { return ToEuler(Rotation()); }
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    void LookAt(Vec3 point, Vec3 up = Axis::Up) { SetRotation(LookRotation(point - Position(), up)); }
    Vec3 Forward() const { return Rotation() * Axis::Forward; }
    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    Vec3 PointToWorld(Vec3 local) const { return WorldMatrix() * Vec4{local, 1}; }
    Vec3 PointToLocal(Vec3 world) const;
    Vec3 DirectionToWorld(Vec3 local) const { return Rotation() * local; }
    Vec3 DirectionToLocal(Vec3 world) const { return glm::conjugate(Rotation()) * world; }
    /// Differs from the last reading whenever the world pose may have changed.
    std::uint32_t PoseVersion() const;

private:
    friend class World;
    friend class Instantiator;

    Object& Adopt(std::unique_ptr<Object> child);
    std::unique_ptr<Object> Detach();
    Behaviour& Attach(const BehaviourType& type);
    std::vector<Behaviour*> BehavioursBelow(bool includeInactive);
    void AnnounceParent();
    void RefreshActivity();
    void SpreadActivity(std::vector<Behaviour*>& affected);
    void Moved();
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    std::string name;
    std::string tag;
    int layer = 0;
    bool active = true;
    bool activeInTree = false;
    bool kept = false;
    bool doomed = false;

    Object* parent = nullptr;  ///< For a root, the world's unseen top object.
    std::vector<std::unique_ptr<Object>> children;
    std::vector<std::unique_ptr<Behaviour>> behaviours;

    Vec3 origin{0};
    Vec3 localPosition{0};
    Quat localRotation;
    Vec3 localScale{1};
    mutable Mat4 worldMatrix{1};
    mutable Quat worldRotation;
    mutable std::uint32_t poseVersion = 0;
    mutable bool poseStale = true;
};

/// Where a new object goes. What is left out stays as in its source, taken as local to the parent.
struct Placement {
    Object* parent = nullptr;
    std::optional<Vec3> position;  ///< In the world.
    std::optional<Quat> rotation;  ///< In the world.
    /// Runs when the object is in place but no OnCreate has run yet.
    std::function<void(Object&)> prepare;
};

/// These throw a ContentError for a template that is missing or faulty, and then add nothing to the scene.
Object& Instantiate(const Asset<Template>& source, const Placement& placement);
Object& Instantiate(std::string_view path, const Placement& placement);
inline Object& Instantiate(const Asset<Template>& source, Object* parent = nullptr) {
    return Instantiate(source, Placement{parent});
}
inline Object& Instantiate(std::string_view path, Object* parent = nullptr) {
    return Instantiate(path, Placement{parent});
}

/// Copies a live subtree with its described fields; references within it point into the copy.
Object& Clone(const Object& source, const Placement& placement);
inline Object& Clone(const Object& source, Object* parent) {
    return Clone(source, Placement{parent});
}

}  // namespace Engine
