/*
 * Keeps the scene tree, the activity that flows down it and the poses that build on each other. A
 * subtree moves by Detach and Adopt, which run no hooks; the caller then announces the new parent
 * and refreshes activity. Pose setters only mark the subtree stale through Moved, and WorldMatrix
 * works the pose out again when someone reads it.
 */
#include "engine/scene/Object.h"

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/scene/ObjectSearch.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

/// An axis that is scaled to nothing has no inverse; anything finite will do there.
Vec3 Unscale(Vec3 value, Vec3 scale) {
    // A zero axis is divided by 1 instead: (6, 5, 4) with scale (2, 0, 4) gives (3, 5, 1).
    return value / glm::mix(scale, Vec3{1}, glm::equal(scale, Vec3{0}));
}

}  // namespace

Object& Object::Create(std::string name, Object* parent) {
    Object& object = (parent ? *parent : Use<World>().Top()).Adopt(std::make_unique<Object>());
    object.name = std::move(name);
    object.RefreshActivity();
    return object;
}

void Object::Destroy(float seconds) {
    if (seconds > 0) {
        // The tween belongs to this object and dies with it, so the captured pointer is not used
        // after an earlier destruction. Until it completes, the doomed flag stays unset.
        Tweens::Progress(*this, seconds, nullptr).OnComplete([this] { Destroy(); });
    } else if (!std::exchange(doomed, true)) {
        Use<World>().DestroyLater(*this);
    }
}

void Object::DestroyChildren() {
    for (const auto& child : children) child->Destroy();
}

bool Object::IsBeingDestroyed() const {
    return doomed || (parent && parent->IsBeingDestroyed());
}

std::string Object::Path() const {
    return Parent() ? Parent()->Path() + "/" + name : name;
}

void Object::SetActive(bool value) {
    if (std::exchange(active, value) != value) RefreshActivity();
}

void Object::RefreshActivity() {
    // Every flag is settled before any hook runs, since hooks may change the tree again.
    std::vector<Behaviour*> affected;
    SpreadActivity(affected);
    // The list arrives with parents before children, and the stable sort keeps that among
    // behaviours of equal order.
    std::ranges::stable_sort(affected, {}, &Behaviour::Order);
    for (Behaviour* behaviour : affected) {
        // The flag is read afresh for each behaviour, as a hook run earlier in this loop may have
        // changed it.
        if (!behaviour->Self().activeInTree) behaviour->StopRoutines();
        behaviour->Synchronise();
    }
}

void Object::SpreadActivity(std::vector<Behaviour*>& affected) {
    const bool now = active && parent && parent->activeInTree;
    // Where the flag stays the same, everything below agrees with it already. Activating a parent
    // thus skips the whole subtree of a child that is itself switched off.
    if (std::exchange(activeInTree, now) == now) return;
    for (const auto& behaviour : behaviours) affected.push_back(behaviour.get());
    for (const auto& child : children) child->SpreadActivity(affected);
}

Object& Object::Root() {
    return Parent() ? Parent()->Root() : *this;
}

void Object::SetParent(Object* newParent, bool keepWorldPose) {
    if (newParent && newParent->IsWithin(*this)) throw std::logic_error{Path() + " cannot be put under itself"};
    // The world pose must be read while the old parent is still attached.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    (newParent ? *newParent : Use<World>().Top()).Adopt(Detach());
    AnnounceParent();
    if (keepWorldPose) {
        // A world scale of 6 under a parent scaled by 2 becomes a local 3. This follows
        // OnParentChanged, so an origin set in that hook is already counted when the position is
        // restored.
        SetLocalScale(Unscale(scale, parent->WorldScale()));
        SetRotation(rotation);
        SetPosition(position);
    }
    RefreshActivity();
}

void Object::AnnounceParent() {
    // Counting by index, with the size read each time, lets a hook add behaviours without breaking
    // the loop.
    for (std::size_t i = 0; i < behaviours.size(); ++i) behaviours[i]->Call(&Behaviour::OnParentChanged);
}

// The child's world pose now depends on another parent, so it goes stale here. Its activity stays
// as it was until RefreshActivity, so a move between two active parents sets off no deactivation.
Object& Object::Adopt(std::unique_ptr<Object> child) {
    child->parent = this;
    child->Moved();
    return *children.emplace_back(std::move(child));
}

// Needs a parent. The caller must keep the result, since dropping it destroys the object with
// everything below.
std::unique_ptr<Object> Object::Detach() {
    const auto place = parent->children.begin() + SiblingIndex();
    std::unique_ptr<Object> self = std::move(*place);
    std::exchange(parent, nullptr)->children.erase(place);
    return self;
}

bool Object::IsWithin(const Object& ancestorOrSelf) const {
    return this == &ancestorOrSelf || (parent && parent->IsWithin(ancestorOrSelf));
}

std::vector<Object*> Object::Children() const {
    std::vector<Object*> copy;
    copy.reserve(children.size());
    for (const auto& child : children) copy.push_back(child.get());
    return copy;
}

int Object::SiblingIndex() const {
    const auto& siblings = parent->children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    const auto from = parent->children.begin() + SiblingIndex();
    const auto to = parent->children.begin() + std::clamp(index, 0, parent->ChildCount() - 1);
    // With A B C D, moving A to 2 gives B C A D, and moving D to 1 gives A D B C.
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
}

Object* Object::Find(std::string_view path) const {
    return FindBelow(*this, path, [](const Object&) { return true; });
}

void Object::ForEach(const std::function<void(Object&)>& visit, bool includeInactive) {
    visit(*this);
    for (const auto& child : children) {
        // This tests the child's own switch, not its activity in the tree, so a walk that starts
        // under an inactive parent still goes down.
        if (includeInactive || child->active) child->ForEach(visit, includeInactive);
    }
}

// Runs no hook, so that Instantiator can fill in the fields first; Add synchronises at once.
Behaviour& Object::Attach(const BehaviourType& type) {
    Behaviour& behaviour = *behaviours.emplace_back(type.make());
    behaviour.object = this;
    behaviour.type = &type;
    return behaviour;
}

Behaviour& Object::Add(const BehaviourType& type) {
    Behaviour& behaviour = Attach(type);
    behaviour.Synchronise();
    return behaviour;
}

std::vector<Behaviour*> Object::BehavioursBelow(bool includeInactive) {
    std::vector<Behaviour*> found;
    const auto collect = [&found](Object& object) {
        for (const auto& behaviour : object.behaviours) found.push_back(behaviour.get());
    };
    ForEach(collect, includeInactive);
    return found;
}

void Object::Send(std::string_view message) {
    for (std::size_t i = 0; i < behaviours.size(); ++i) {
        if (behaviours[i]->created) Log::Guarded(message, [&] { behaviours[i]->OnMessage(message); });
    }
}

void Object::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error{fmt::format("{} has no {}", Path(), TypeName(type))};
}

void Object::SetLocalPosition(Vec3 value) {
    if (std::exchange(localPosition, value) != value) Moved();
}

void Object::SetLocalRotation(Quat value) {
    if (std::exchange(localRotation, value) != value) Moved();
}

void Object::SetLocalScale(Vec3 value) {
    if (std::exchange(localScale, value) != value) Moved();
}

void Object::SetOrigin(Vec3 value) {
    if (std::exchange(origin, value) != value) Moved();
}

void Object::Moved() {
    // Below a stale pose all are stale already.
    if (std::exchange(poseStale, true)) return;
    for (const auto& child : children) child->Moved();
}

// Parents are brought up to date first. This keeps the rule that Moved relies on: no fresh pose
// has a stale one above it.
const Mat4& Object::WorldMatrix() const {
    if (poseStale) {
        worldMatrix = Compose(origin + localPosition, localRotation, localScale);
        worldRotation = localRotation;
        if (parent) {
            worldMatrix = parent->WorldMatrix() * worldMatrix;
            // The parent's rotation can be read directly because its WorldMatrix call has just
            // refreshed it.
            worldRotation = parent->worldRotation * localRotation;
        }
        poseStale = false;
        // Counts recomputations, not moves: three moves between two readings raise it by one.
        ++poseVersion;
    }
    return worldMatrix;
}

Quat Object::Rotation() const {
    WorldMatrix();
    return worldRotation;
}

std::uint32_t Object::PoseVersion() const {
    WorldMatrix();
    return poseVersion;
}

Vec3 Object::WorldScale() const {
    // Scales are multiplied axis by axis, and rotations between the levels are not taken into
    // account.
    return parent ? parent->WorldScale() * localScale : localScale;
}

void Object::SetPosition(Vec3 value) {
    // With a parent at x 10 scaled by 2 and an origin of 1, world 16 is 3 in the parent and
    // becomes local 2.
    SetLocalPosition((Parent() ? parent->PointToLocal(value) : value) - origin);
}

void Object::SetRotation(Quat value) {
    // The conjugate undoes the parent's turn, which holds only for unit quaternions; normalizing
    // keeps rounding errors from piling up.
    SetLocalRotation(glm::normalize(Parent() ? glm::conjugate(parent->Rotation()) * value : value));
}

Vec3 Object::PointToLocal(Vec3 world) const {
    // Undoes one level at a time from the root down instead of inverting the matrix, so an axis
    // scaled to zero still gives a finite result.
    const Vec3 inParent = Parent() ? parent->PointToLocal(world) : world;
    return Unscale(glm::conjugate(localRotation) * (inParent - origin - localPosition), localScale);
}

}  // namespace Engine
