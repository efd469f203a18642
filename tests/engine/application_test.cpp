/*
 * Runs a simulated application through its life cycle and checks what its services keep, report or
 * refuse on the way. A TestApp stands for the device and the running program; tests step it, send
 * it to the background, restart it or kill it, then compare the captured log, errors and stored
 * files. Preferences outlive a restart because they are kept in the app's data folder. Settings
 * tests use a fixture with folders of its own, since the shipped files must be in place before
 * launch. Web requests are answered either by a real loopback server or by a responder function.
 */
#include <gmock/gmock.h>

#include "engine/app/assets.h"
#include "engine/app/preferences.h"
#include "engine/app/settings.h"
#include "engine/app/web_request.h"
#include "engine/base/screen.h"
#include "engine/base/time.h"
#include "engine/scene/component.h"
#include "support/loopback_server.h"
#include "support/test_app.h"

namespace engine {
namespace {

using test::TestApp;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Logs each callback it receives, so that a test can compare the order of life cycle events as a
// list of lines.
class Witness : public Component {
public:
    // The address is taken by value because the routine is suspended at co_await and needs a copy
    // that lives in its own frame. The space in "b c" shows whether the form is encoded and
    // decoded properly.
    Routine Fetch(std::string url) {
        const WebRequest request = WebRequest::Send(WebRequest::Form(url, {{"a", "b c"}}));
        const HttpResponse response = co_await request;
        Log::Info(response.body);
    }

protected:
    void OnFocusChanged(bool hasFocus) override { Log::Info("focus {}", hasFocus); }
    void OnPauseChanged(bool isPaused) override { Log::Info("pause {}", isPaused); }
    void OnDestroy() override {
        Log::Info("destroyed");
        // Written as late as a component can, to show that preferences set during destruction
        // still reach the file.
        Preferences::SetInt("last words", 1);
    }
};

Ref<Witness> MakeWitness() {
    return SceneObject::Create("Witness").AddComponent<Witness>();
}

TEST(Application, EndsAsOnAPhone) {
    TestApp app;
    MakeWitness();
    Application::OnQuitting.Add([] { Log::Info("quitting"); });
    // Focus goes before the pause, and comes back in the reverse order after it.
    app.SetForeground(false);
    app.SetForeground(true);
    EXPECT_THAT(app.TakeLog(), ElementsAre("focus false", "pause true", "pause false", "focus true"));

    app.Restart();
    EXPECT_THAT(app.TakeLog(), ElementsAre("focus false", "pause true", "quitting", "destroyed"));
    EXPECT_EQ(Preferences::GetInt("last words"), 1);
    // The event is static and would outlast the application, so a listener left behind would also
    // be called in later tests.
    EXPECT_FALSE(Application::OnQuitting.HasListeners());
}

TEST(Application, AWindowOfNoSizeAndALongFrameDoNoHarm) {
    TestApp app;
    // A size of zero is ignored and the earlier 540 by 960 stays, which spares layout code a
    // division by zero.
    app.Resize({0, 0});
    EXPECT_EQ(Screen::Size(), Vec2(540, 960));
    // One frame of 10 moves the clock by less than 1, so a long stall does not make the game leap
    // ahead.
    app.Frame(10);
    EXPECT_LT(Time::Now(), 1);
    app.Resize({300, 400});
    EXPECT_EQ(Screen::Size(), Vec2(300, 400));
}

TEST(Preferences, AreWrittenWhenFocusIsLostAndKeepTheirKinds) {
    TestApp app;
    Preferences::SetInt("int", -3);
    Preferences::SetFloat("float", 2);
    Preferences::SetString("text", "é\n");
    Preferences::SetInt("gone", 1);
    Preferences::DeleteKey("gone");
    // Losing the focus is what writes the file. The value set after it exists in memory only, and
    // Kill ends the application without another save.
    app.SetForeground(false);
    Preferences::SetInt("unsaved", 1);
    app.Kill();

    app.Launch();
    EXPECT_EQ(Preferences::GetInt("int"), -3);
    EXPECT_EQ(Preferences::GetFloat("float"), 2);
    EXPECT_EQ(Preferences::GetString("text"), "é\n");
    // The key holds a float, so reading it as an int gives the caller's default of 7 instead of a
    // converted 2.
    EXPECT_EQ(Preferences::GetInt("float", 7), 7);
    EXPECT_FALSE(Preferences::HasKey("gone"));
    EXPECT_FALSE(Preferences::HasKey("unsaved"));
}

TEST(Preferences, AFailedSaveIsReportedAndTriedAgain) {
    TestApp app;
    Preferences::SetInt("key", 1);
    // Each write fails while this fault is set. The value must stay pending after the failed save,
    // so that the restart can write it once the fault is lifted.
    Device().files->SetWriteFault([](auto, const auto&) { return true; });
    EXPECT_FALSE(Preferences::Save());
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("not saved")));
    Device().files->SetWriteFault({});
    app.Restart();
    EXPECT_EQ(Preferences::GetInt("key"), 1);
}

TEST(Preferences, ADamagedFileIsSetAside) {
    // An empty file, a cut one, and two that are valid JSON but not an object.
    for (const char* damaged : {"", "{\"key\": 1", "[1]", "null"}) {
        TestApp app;
        // The application is ended before the file is replaced; its own save on shutdown would
        // otherwise overwrite the damaged text.
        app.Shutdown();
        app.data.Write(Preferences::kFileName, damaged);
        app.Launch();
        Preferences::SetInt("key", 2);
        app.Restart();
        EXPECT_EQ(Preferences::GetInt("key"), 2);
        // The damaged text survives under another name even after new preferences have been saved.
        EXPECT_EQ(app.data.Read("preferences.json.damaged"), damaged);
    }
}

// The defaults reveal where a value came from: a 2 in minutes means that neither file set it.
struct Oven {
    int heat = 1;
    int minutes = 2;
    std::vector<int> trays{3};
};
BOOST_DESCRIBE_STRUCT(Oven, (), (heat, minutes, trays))

struct SettingsTest : testing::Test {
    void Launch(const std::string& oven, const std::string& config) {
        shipped.Write("oven.json", oven);
        app.Launch({data.Path()}, {0, {{"config.json", config}}, {{"settings", shipped.Path()}}});
    }

    // The folders are declared before the application and so are destroyed after it, which keeps
    // them in place while it shuts down.
    test::TempFolder shipped;
    test::TempFolder data;
    playtest::Simulation app{false};
};

TEST_F(SettingsTest, TheConfigIsMergedOverTheShippedFiles) {
    // Objects merge key by key but lists are replaced: heat 200 stays from the shipped file, trays
    // becomes [9] and not [1, 2, 9], and minutes keeps its default.
    Launch(R"({"heat": 200, "trays": [1, 2]})", R"({"oven": {"trays": [9]}})");
    EXPECT_EQ(ToJson(Settings::Read<Oven>("oven")), R"({"heat":200,"minutes":2,"trays":[9]})");
    EXPECT_EQ(Settings::Read<int>("oven.heat"), 200);
}

TEST_F(SettingsTest, AFaultNamesItsFileAndFieldAndEndsTheApplication) {
    // Both files contribute to each merged result, yet the message must blame the one that
    // supplied the faulty value. In the second case that is the config, whose list replaced a
    // valid shipped one.
    const std::array<const char*, 3> cases[] = {
        {R"({"heat": "hot"})", R"({"oven": {"minutes": 5}})", "oven.json: oven.heat: "},
        {R"({"trays": [1]})", R"({"oven": {"trays": [1, true]}})", "config.json: oven.trays[1]: "},
    };
    for (const auto& [oven, config, message] : cases) {
        Launch(oven, config);
        EXPECT_THROW(Settings::Read<Oven>("oven"), SettingsError);
        EXPECT_THAT(Application::Failure(), testing::Optional(HasSubstr(message)));
        EXPECT_TRUE(Application::IsQuitting());
    }
    // Text that is not JSON at all already fails at launch, before any setting is read.
    EXPECT_THAT([&] { Launch("{\n,", "{}"); },
                ThrowsMessage<SettingsError>(testing::ContainsRegex("oven.json.*line 2")));
    EXPECT_FALSE(Application::IsRunning());
}

TEST(Assets, AFolderCanBeReplacedAndAMissingFileIsNamed) {
    const test::TempFolder levels;
    // The names are written out of order and with a stray .txt, so the listing has to sort and
    // filter. Each file holds its own name as content.
    for (const char* name : {"b.json", "a.json", "notes.txt"}) levels.Write(name, name);
    const TestApp app({.levels = levels.Path()});
    EXPECT_THAT(Assets::List("levels", ".json"), ElementsAre("levels/a.json", "levels/b.json"));
    EXPECT_EQ(Assets::Read("levels/b.json"), "b.json");
    EXPECT_THAT([] { Assets::Read("art/none.svg"); }, ThrowsMessage<platform::FileError>(HasSubstr("art/none.svg")));
}

TEST(WebRequest, ARoutineCanAwaitOne) {
    const test::LoopbackServer server([](const test::ServedRequest& request) -> test::ServedReply {
        return {200, "got " + request.Parameter("a")};
    });
    TestApp app;
    const Ref<Witness> witness = MakeWitness();
    const RoutineHandle fetching = witness->StartRoutine(witness->Fetch(server.Url()));
    // The handle turns false when the routine has ended. Waiting is bounded by the helper, and
    // ASSERT stops the test here if the reply never comes.
    ASSERT_TRUE(app.WaitUntil([&] { return !fetching; }));
    EXPECT_THAT(app.TakeLog(), ElementsAre("got b c"));
}

TEST(WebRequest, AnOwnerThatIsGoneOrACallbackThatThrowsHarmsNoOther) {
    TestApp app;
    app.Http().responder = [](const HttpRequest&) { return HttpResponse{.status = 200}; };
    // Held in an optional so that the owner can be destroyed after its request is sent but before
    // the reply is delivered.
    std::optional<Tracked> owner(std::in_place);
    WebRequest::Send({}, &*owner, [](const HttpResponse&) { ADD_FAILURE(); });
    WebRequest::Send({}, [](const HttpResponse&) { throw std::runtime_error("fault"); });
    const WebRequest last = WebRequest::Send({});
    owner.reset();
    // Replies are delivered in this step: the first callback is dropped with its owner, the second
    // throws and is logged, and the third request must still complete.
    app.Step();
    EXPECT_TRUE(last.Response().Succeeded());
    EXPECT_THAT(app.TakeErrors(), ElementsAre("Exception: fault"));
}

}  // namespace
}  // namespace engine
