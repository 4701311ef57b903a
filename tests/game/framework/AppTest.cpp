/*
 * Checks how the application brings up its services, fills injected fields and delivers
 * notifications. Services and screens write short words into one shared diary, so the order of
 * calls can be compared as a single string. Startup is spread over frames, so each test steps the
 * runtime before it looks at the result.
 */
#include <gtest/gtest.h>

#include "engine/scene/Runtime.h"
#include "game/framework/core/DIBehaviour.h"
#include "game/framework/core/Subsystem.h"
#include "game/framework/settings/ApplicationSettings.h"

namespace QuorvalDI {
namespace {

struct IDiary {
    std::string text;
};

// Registered under its alias, so it is found as IDiary and not as Diary.
struct Diary : Service, IDiary {
    using InjectionAlias = IDiary;
};

// The letter makes each writer a type of its own and marks its words in the diary.
template <char Name>
struct Writer : Service {
    void initialize(INotificationDispatcher& dispatcher) override {
        Service::initialize(dispatcher);
        // Writing here needs the diary to be injected already, even for writers whose subsystem is
        // added before the diary's.
        Write("init");
    }
    void Run() override {
        Service::Run();
        Write("run");
    }
    void pause(bool) override { Write("pause"); }
    std::vector<NotificationType> observedNotifications() const override { return {NotificationType::GameAd}; }
    void onNotification(NotificationType, const Payload& payload) override { Write(payload.Get<std::string>()); }
    void Write(const std::string& word) { diary->text += word + Name + ' '; }

    Inject<IDiary> diary{this};
};

template <class... Services>
struct SubsystemOf : Subsystem {
    // The fold adds the services from left to right, which sets their order in each phase.
    void OnCreate() override { (addService<Services>(), ...); }
};

struct Screen : DIBehaviour {
    void onAppInitialized() override {
        subscribe(NotificationType::LoggedIn, &Screen::OnLoggedIn);
        // Subscribing the same method again must not make it run twice.
        subscribe(NotificationType::LoggedIn, &Screen::OnLoggedIn);
        subscribe(NotificationType::LoggedOut,
                  [this] { unsubscribe(NotificationType::LoggedIn, &Screen::OnLoggedIn); });
    }
    void OnLoggedIn() { diary->text += '!'; }

    Inject<IDiary> diary{this};
    Inject<ApplicationSettings> settings{this};
};

struct Application : testing::Test {
    // The runtime field is built before this body runs, so the application starts with a runtime
    // in place.
    Application() {
        App::initialize(App::Startup::ServicesOnly);
        App::addSubsystem<SubsystemOf<Writer<'A'>, Writer<'B'>>>();
        App::addSubsystem<SubsystemOf<Diary, Writer<'C'>>>();
    }

    void Step(int frames) {
        while (frames-- > 0) runtime.Step(1 / 30.);
    }
    // Empties the diary as it reads it, so each check sees only the words written since the last
    // one.
    std::string TakeDiary() { return std::exchange(App::Get<IDiary>().text, {}); }

    Runtime runtime;
};

TEST_F(Application, BringsServicesUpPhaseByPhaseInOrder) {
    Step(8);
    ASSERT_TRUE(App::IsRunning());
    // Each phase passes through all services, in the order they were added, before the next phase
    // begins.
    EXPECT_EQ(TakeDiary(), "initA initB initC runA runB runC ");
    App::Notify(NotificationType::GameAd, "ad");
    Runtime::SetPaused(true);
    EXPECT_EQ(TakeDiary(), "adA adB adC pauseA pauseB pauseC ");
}

TEST_F(Application, TwoServicesWithOneAliasStopTheStart) {
    // Brings a second service with the alias IDiary.
    App::addSubsystem<SubsystemOf<Diary>>();
    Step(8);
    EXPECT_FALSE(App::IsRunning());
    const auto faults = Log::TakeFaults();
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("Alias type 'IDiary' is duplicated"), std::string::npos) << faults[0];
}

TEST_F(Application, BehavioursAreInjectedAndTheirSubscriptionsEndWithThem) {
    Step(8);
    TakeDiary();
    Screen& doomed = Object::Create("Doomed").Add<Screen>();
    Object::Create("Kept").Add<Screen>();
    EXPECT_EQ(&*doomed.settings, &ApplicationSettings::Instance());
    App::Notify(NotificationType::LoggedIn);
    // One mark from each screen, despite the double subscription.
    EXPECT_EQ(TakeDiary(), "!!");

    doomed.Self().Destroy();
    // The destruction takes effect with the step.
    Step(1);
    App::Notify(NotificationType::LoggedIn);
    App::Notify(NotificationType::LoggedOut);
    App::Notify(NotificationType::LoggedIn);
    // The mark is Kept's answer to the first LoggedIn. LoggedOut then makes it unsubscribe, so the
    // second adds nothing, and the destroyed screen is silent throughout.
    EXPECT_EQ(TakeDiary(), "!");
}

// Fields are filled in the order they are declared. The first one that fails ends the filling
// without a log line, so the last stays empty although its type could be found. Using an empty
// field throws.
TEST_F(Application, AFieldThatCannotBeResolvedEndsTheFillingQuietly) {
    struct Widget : Injectable {
        Inject<IDiary> before{this};
        Inject<Diary> notByItsAlias{this};
        Inject<IDiary> after{this};
    } widget;
    Step(8);
    const size_t logged = Log::Captured().size();
    App::inject(widget);
    EXPECT_EQ(Log::Captured().size(), logged);
    EXPECT_TRUE(widget.before);
    EXPECT_FALSE(widget.notByItsAlias);
    EXPECT_FALSE(widget.after);
    EXPECT_THROW(widget.after->text.clear(), InjectionException);
}

}  // namespace
}  // namespace QuorvalDI
