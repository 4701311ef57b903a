/*
 * Builds object trees from JSON templates and checks how includes, overrides, references, clones
 * and faults work out, then how animator clips and tweens run on such objects. The Lamp behaviour
 * stands for content: its fields are filled from JSON, its references are resolved within the
 * tree, and it collects the clip events sent to it. Make parses and instantiates in one go, so a
 * fault in either surfaces as an exception from it.
 */
#include <gmock/gmock.h>

#include "engine/scene/Animator.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

enum class Glow { Dim, Bright };

// `created` tells whether OnCreate ran, which separates a living lamp from one that is merely
// peeked at, and `heard` strings the received event names together in order.
struct Lamp : Behaviour {
    void Describe(Fields& fields) override {
        fields.Required("power", power);
        fields.Optional("glow", glow);
        fields.Optional("bulb", bulb);
        fields.Optional("linked", linked);
    }
    void OnCreate() override { created = true; }
    void OnMessage(std::string_view name) override { heard += name; }

    float power = 0;
    Glow glow = Glow::Dim;
    Ref<Object> bulb;
    std::vector<Ref<Lamp>> linked;
    bool created = false;
    std::string heard;
};

// Registration is what lets JSON use "Lamp" as a key; an unregistered name such as "Lump" is a
// fault.
const Registered<Lamp> registered;

struct Templates : EngineTest {
    Object& Make(std::string_view json) {
        return Instantiate(std::make_shared<Template>("Made", Json::Parse(json, "Made.json")));
    }
    // Lamp.json is the base that the tests include: power 1 and a reference to its own child
    // called Bulb.
    void SetUp() override {
        WriteContent("Lamp.json", R"({"Lamp": {"power": 1, "bulb": "Bulb"}, "children": [{"name": "Bulb"}]})");
    }
};

// Left keeps the included power of 1 and changes its glow, while Right replaces the power and
// reaches into its included Bulb through "override".
constexpr std::string_view Street = R"({"layer": 4, "children": [
    {"include": "Lamp", "name": "Left", "Lamp": {"glow": "Bright", "linked": ["Right"]}},
    {"include": "Lamp", "name": "Right", "Lamp": {"power": 2}, "override": {"Bulb": {"position": [0, 3]}}}]})";

TEST_F(Templates, IncludesAreOverriddenAndReferencesFindTheNearest) {
    Object& street = Make(Street);
    const Lamp& left = street.Find("Left")->Require<Lamp>();
    const Lamp& right = *left.linked.at(0);
    EXPECT_EQ(std::tuple(left.power, left.glow, right.power), std::tuple(1, Glow::Bright, 2));
    // Both lamps have a child called Bulb, and each reference finds the one below its own lamp.
    EXPECT_EQ(left.bulb->Path(), "Made/Left/Bulb");
    EXPECT_EQ(right.bulb->Position().y, 3);
    // The layer is set on the root alone and passes down through the included lamp to its bulb.
    EXPECT_EQ(right.bulb->Layer(), 4);
}

TEST_F(Templates, AClonePointsIntoItselfButKeepsOuterReferences) {
    Object& street = Make(Street);
    const Lamp& copy = Clone(*street.Find("Left"), &street).Require<Lamp>();
    // References that point inside the cloned tree move to the copy; the one to Right, outside of
    // it, still means the original.
    EXPECT_EQ(copy.bulb->Parent(), &copy.Self());
    EXPECT_EQ(&copy.linked.at(0)->Self(), street.Find("Right"));
}

TEST_F(Templates, PeekingRunsNothing) {
    const Lamp& lamp = Resources::Load<Template>("Lamp")->Peek().Require<Lamp>();
    Step();
    EXPECT_EQ(lamp.power, 1);
    // The peeked tree has its fields filled but belongs to no scene, so its hooks stay silent and
    // a search does not find it.
    EXPECT_FALSE(lamp.created || Scenes::Find<Lamp>(true));
}

TEST_F(Templates, FaultsNameTheirFileAndPlaceAndLeaveNothingBehind) {
    WriteContent("Loop.json", R"({"children": [{"include": "Loop"}]})");
    // Each case pairs a faulty text with a part of the message it must cause, mostly the path to
    // the fault within the JSON.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"children": [{"Lamp": {"power": "x"}}]})", "Made.json: /children/0/Lamp/power: expected a number"},
        {R"({"Lamp": {"power": 1, "powre": 1}})", "/Lamp/powre: unknown key"},
        {R"({"Lamp": {}})", "/Lamp: \"power\" is missing"},
        {R"({"Lamp": {"power": 1, "glow": "Hot"}})", "\"Hot\" is no Glow"},
        {R"({"Lamp": {"power": 1, "linked": ["B"]}, "children": [{"name": "B"}]})", "there is no Lamp called \"B\""},
        {R"({"Lump": {}})", "/Lump: unknown behaviour"},
        {R"({"include": "../Lamp"})", "/include: there is no Template"},
        {R"({"include": "Loop"})", "Loop refers to itself"},
        {"{\n\"name\": }", "line 2"},
    };
    for (const auto& fault : cases) {
        EXPECT_THAT([&] { Make(fault.first); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr(fault.second)));
    }
    // Some faults appear when part of the tree is already built; that part must be removed again.
    EXPECT_EQ(Scenes::Top().ChildCount(), 0);
}

TEST_F(Templates, ClipEventsFireOncePerPassHoweverLongTheFrame) {
    Object& object = Make(R"({"include": "Lamp", "Animator": {"default": "Flash", "clips": {
        "Flash": {"tracks": {"Lamp.power": [[0, 0], [0.1, 8]], "Bulb:position.y": [[0, 1], [0.1, 2]]},
                  "events": [[0, "a"], [0.05, "b"], [0.1, "c"]]},
        "Hum": {"loop": true, "length": 0.1, "events": [[0.03, "h"]]},
        "Off": {"events": [[0, "x"]]}},
      "transitions": [{"from": "Flash", "to": "Hum"}, {"from": "Hum", "to": "Off", "trigger": "Cut"}]}})");
    Lamp& lamp = object.Require<Lamp>();
    runtime->Step(0.025);
    // A quarter of the way from 0 to 8 within 0.1 seconds.
    EXPECT_FLOAT_EQ(lamp.power, 2);
    runtime->Step(0.25);
    // The long frame runs past the end of Flash, which sends each of its events once and ends on
    // its last keys. The time left over is not passed on to Hum, or an "h" would be heard already.
    EXPECT_EQ(std::tuple(lamp.heard, lamp.power, lamp.bulb->Position().y), std::tuple("abc", 8, 2));
    // In 0.25 seconds the loop of 0.1 passes its event at 0.03, 0.13 and 0.23, hence three times
    // "h".
    runtime->Step(0.25);
    object.Require<Animator>().Trigger("Cut");
    Step(10);
    EXPECT_EQ(lamp.heard, "abchhhx");
    EXPECT_FALSE(object.Require<Animator>().IsPlaying());
}

TEST_F(Templates, AClipSkippedToItsEndStillSendsTheEventsItHadLeft) {
    Object& object = Make(R"({"include": "Lamp", "Animator": {"default": "Flash", "clips": {
        "Flash": {"tracks": {"Lamp.power": [[0, 0], [0.1, 8]]}, "events": [[0.01, "a"], [0.05, "b"], [0.1, "c"]]},
        "Hum": {"loop": true, "length": 0.1, "events": [[0.03, "h"]]}},
      "transitions": [{"from": "Flash", "to": "Hum"}]}})");
    Lamp& lamp = object.Require<Lamp>();
    Animator& animator = object.Require<Animator>();
    runtime->Step(0.025);
    // By 0.025 "a" has been sent, so finishing adds just "b" and "c", sets the final power and
    // moves on to Hum.
    animator.Finish();
    EXPECT_EQ(std::tuple(lamp.heard, lamp.power, animator.State()), std::tuple("abc", 8, "Hum"));
    animator.Finish();  // A loop has no end to jump to.
    runtime->Step(0.05);
    EXPECT_EQ(lamp.heard, "abch");
}

TEST_F(Templates, ATweenReadsItsStartAfterTheDelayAndCompletesOnce) {
    Object& object = Object::Create("Card");
    std::string completions;
    // Without the delay the tween would start from 0. As it reads its start only after one second,
    // the move to x = 6 in between counts.
    const Tween tween = Tweens::Move(object, {10, 0, 0}, 1).With(Ease::Linear).Delay(1);
    // A second OnComplete takes the place of the first.
    tween.OnComplete([&] { completions += "replaced"; }).OnComplete([&] { completions += "done"; });
    Tweens::Scale(object, Vec3{5}, 1).OnComplete([&] { completions += "killed"; }).Kill();
    Step(15);
    object.SetPosition({6, 0, 0});
    Step(30);
    // After 45 frames, 1.5 seconds, the tween is halfway from 6 to 10.
    EXPECT_NEAR(object.Position().x, 8, 1e-3);
    Step(60);
    EXPECT_EQ(std::tuple(object.Position().x, object.LocalScale().x, completions), std::tuple(10, 1, "done"));
}

}  // namespace
}  // namespace Engine
