/*
 * Checks when objects, behaviours, routines, tweens, signals and scenes begin and end. Witness
 * behaviours append the name of each hook to one shared trace, which a test takes and empties
 * between steps to compare the order of calls. Step runs whole frames, and the waiting tests rely
 * on thirty of them making a second. Destruction is requested first and carried out within a later
 * or running step, so most checks come after one.
 */
#include <gmock/gmock.h>

#include "engine/core/Clock.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Shared by all witnesses and longer-lived than a single test, which is why SetUp clears it:
// objects torn down after a test's last look still write here.
std::string trace;

/// Writes its hooks to the trace, and does whatever a test hangs on them.
struct Witness : Behaviour {
    void OnCreate() override { trace += "create "; }
    void OnEnable() override { trace += "enable "; }
    void OnStart() override { trace += "start "; }
    void OnPhysicsStep() override { trace += "step "; }
    void OnLateUpdate() override { trace += "late "; }
    void OnDisable() override { trace += "disable "; }
    void OnDestroy() override {
        // Written before the callback runs, so the hooks of anything the callback spawns or
        // destroys follow it in the trace.
        trace += "destroy ";
        if (onDestroy) onDestroy();
    }

    std::function<void()> onUpdate;
    std::function<void()> onDestroy;

private:
    void OnUpdate() override {
        trace += "update ";
        if (onUpdate) onUpdate();
    }
};

const Registered<Witness> registered;

struct Lifetimes : EngineTest {
    static Witness& Spawn(Object* parent = nullptr) { return Object::Create("Thing", parent).Add<Witness>(); }
    static std::string Trace() { return std::exchange(trace, {}); }
    void SetUp() override { trace.clear(); }
};

// Counts once as soon as it is run, up to its first wait, and then once a frame without end.
Routine Count(int* counter) {
    while (true) {
        ++*counter;
        co_await NextFrame();
    }
}

// Waits a frame before throwing, so that the failure arises within a step and not inside Run.
Routine Fail() {
    co_await NextFrame();
    throw std::runtime_error{"broken"};
}

// A failure of the awaited routine also ends this one, so the counter stays as it was.
Routine Then(Routine first, int* counter) {
    co_await first;
    ++*counter;
}

Routine Sleep(float seconds, bool real) {
    co_await (real ? RealSeconds : Seconds)(seconds);
}

// An inactive object holds back even OnCreate. Activation runs create and enable at once, while
// start waits for the next frame, which here contains two physics steps.
TEST_F(Lifetimes, HooksComeInOrderAndCreationWaitsForActivation) {
    Object& object = Object::Create("Thing");
    object.SetActive(false);
    const Ref<Witness> witness = object.Add<Witness>();
    Step();
    EXPECT_EQ(Trace(), "");
    object.SetActive(true);
    EXPECT_EQ(Trace(), "create enable ");
    Step();
    EXPECT_EQ(Trace(), "start step step update late ");

    // Destroy only marks the object: the Ref still holds, and the next step runs its usual hooks
    // before disable and destroy.
    object.Destroy();
    EXPECT_TRUE(witness);
    Step();
    EXPECT_THAT(Trace(), testing::EndsWith("late disable destroy "));
    Spawn();  // Takes over the freed slots.
    // A Ref must not mistake the new occupant of a slot for the object it was made for; using it
    // throws.
    EXPECT_FALSE(witness);
    EXPECT_THROW(witness->Self(), std::logic_error);
}

TEST_F(Lifetimes, DestructionHooksMayDestroyCreateAndRescue) {
    Witness& screen = Spawn();
    const Ref<Witness> borrowed = Spawn(&screen.Self());
    const Ref<Witness> other = Spawn();
    Ref<Witness> late;
    // While the screen is being destroyed, its hook moves one child out, destroys an unrelated
    // object and adds a new child. The one moved out survives, and the other two are gone by the
    // end of the same step.
    screen.onDestroy = [&] {
        borrowed->Self().SetParent(nullptr);
        other->Self().Destroy();
        late = Spawn(&screen.Self());
    };
    screen.onUpdate = [&] { screen.Self().Destroy(); };
    Step();
    EXPECT_TRUE(borrowed && borrowed->IsRunning());
    EXPECT_FALSE(other);
    EXPECT_FALSE(late);
}

TEST_F(Lifetimes, AnExceptionStopsOnlyItsOwnBehaviourOrRoutine) {
    int updates = 0, ticks = 0, afterFailure = 0;
    Witness& faulty = Spawn();
    // Using an empty Ref throws, which makes this update fail with a fault that names the
    // behaviour and its object.
    faulty.onUpdate = [] {
        Ref<Object> {
            } -> Name();
    };
    Spawn().onUpdate = [&] { ++updates; };
    faulty.Run(Then(Fail(), &afterFailure));
    faulty.Run(Count(&ticks));
    Step();
    EXPECT_THAT(Log::TakeFaults(), ElementsAre(HasSubstr("Witness on Thing"), HasSubstr("broken")));
    // The counter reaches 2, once in Run and once in the step, although its owner's update and
    // another of its routines failed.
    EXPECT_EQ(std::tuple(updates, ticks, afterFailure), std::tuple(1, 2, 0));
}

TEST_F(Lifetimes, RoutinesTweensAndListenersDieWithTheirOwner) {
    int calls = 0;
    Signal<> signal;
    Witness& owner = Spawn();
    const RoutineHandle routine = owner.Run(Count(&calls));
    EXPECT_EQ(calls, 1);
    owner.After(0.2f, [&] { ++calls; });
    signal.Connect(owner, [&] { ++calls; });
    owner.Self().Destroy();
    Step();
    // The routine may still have counted during the step that destroyed its owner, so counting
    // starts afresh. Ten frames are a third of a second, well past the delay of 0.2.
    calls = 0;
    Step(10);
    signal.Emit();
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(Lifetimes, ARoutineMayDeactivateItsOwnObject) {
    int reached = 0;
    Witness& owner = Spawn();
    // The values come in as parameters because a coroutine keeps copies of those, while captures
    // would stay in the lambda object and have to outlive the routine there.
    const auto hide = [](Object* object, int* steps) -> Routine {
        object->SetActive(false);
        ++*steps;
        co_await NextFrame();
        ++*steps;
    };
    owner.Run(hide(&owner.Self(), &reached));
    Step(2);
    // The stretch that is running goes on to its next wait, which accounts for the 1; after that
    // the routine is not resumed.
    EXPECT_EQ(reached, 1);
}

TEST_F(Lifetimes, WaitsFollowTheirOwnClock) {
    int scaled = 0, real = 0;
    Witness& owner = Spawn();
    owner.Run(Then(Sleep(1, false), &scaled));
    owner.Run(Then(Sleep(1, true), &real));
    // At half speed, 30 frames are one real second but half a scaled one, so the scaled wait needs
    // 60.
    Clock::SetTimeScale(0.5f);
    Step(29);
    EXPECT_EQ(real, 0);
    Step();
    EXPECT_EQ(std::pair(scaled, real), std::pair(0, 1));
    Step(30);
    EXPECT_EQ(scaled, 1);
}

TEST_F(Lifetimes, ASignalDispatchesOnASnapshot) {
    auto signal = std::make_unique<Signal<>>();
    auto mortal = std::make_unique<Owner>();
    const Owner owner;
    ListenerId second = 0;
    // Captures by reference, since `second` gets its value only after this listener is connected.
    // The signal sits behind a pointer so that it can be destroyed in the middle of its own
    // dispatch.
    signal->Connect(owner, [&] {
        signal->Disconnect(second);
        signal->Connect(owner, [] { trace += "added "; });
        mortal.reset();
        signal.reset();
    });
    second = signal->Connect(owner, [] { trace += "disconnected "; });
    signal->Connect(*mortal, [] { trace += "dead "; });
    signal->Emit();
    // The snapshot still calls a listener disconnected meanwhile and leaves out one just added,
    // but a listener whose owner has died is skipped.
    EXPECT_EQ(Trace(), "disconnected ");
}

TEST_F(Lifetimes, SceneLoadsDestroyAllButTheKeptAndExitDestroysThose) {
    WriteContent("Scenes/90-First.scene.json", R"({"children": [{"name": "A"}]})");
    WriteContent("Scenes/91-Second.scene.json", R"({"children": [{"name": "B"}]})");
    const Ref<Witness> passing = Spawn();
    const Ref<Witness> kept = Spawn();
    kept->Self().KeepAcrossScenes();

    // Small scenes load within a frame; held back, the first is built and waits when the second replaces it.
    const auto replaced = Scenes::LoadGradually(90);
    replaced->mayActivate = false;
    Step(2);
    // Progress stops at 0.9 until the scene may activate.
    EXPECT_FLOAT_EQ(replaced->progress, 0.9f);
    const auto loading = Scenes::LoadGradually(91);
    loading->mayActivate = false;
    Step(5);
    // The replaced load counts as done without its scene ever taking over, so the objects of the
    // old scene are still there.
    EXPECT_TRUE(replaced->done && passing);
    EXPECT_FLOAT_EQ(loading->progress, 0.9f);
    loading->mayActivate = true;
    Step();
    EXPECT_EQ(Scenes::Current(), 91);
    EXPECT_TRUE(kept && !passing && Scenes::FindObject("B") && !Scenes::FindObject("A"));

    Trace();
    // Ending the runtime destroys the kept object too.
    runtime.reset();
    EXPECT_EQ(Trace(), "disable destroy ");
}

TEST_F(Lifetimes, ReparentingKeepsTheWorldPose) {
    Object& parent = Object::Create("Parent");
    parent.SetPosition({1, 2, 3});
    parent.SetEuler({0, 90, 0});
    parent.SetLocalScale(Vec3{2});
    Object& child = Object::Create("Child");
    child.SetPosition({5, 2, 3});
    child.SetParent(&parent);
    // The child is 4 along world x from the parent. A quarter turn makes that the parent's z, and
    // the scale of 2 halves it.
    EXPECT_LT(glm::distance(child.LocalPosition(), Vec3{0, 0, 2}), 1e-5f);
    EXPECT_LT(glm::distance(child.Forward(), Axis::Forward), 1e-5f);
    parent.SetPosition({0, 0, 0});
    EXPECT_LT(glm::distance(child.Position(), Vec3{4, 0, 0}), 1e-5f);
}

}  // namespace
}  // namespace Engine
