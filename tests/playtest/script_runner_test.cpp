/*
 * Runs small play scripts against a live engine and checks the message with which they fail, or
 * that they succeed. Play feeds the text to a new driver and runner each time, while the log watch
 * belongs to the fixture and carries its state from one script to the next. Walker and Crawler are
 * minimal characters: one obeys the on-screen joystick, the other moves by itself.
 */
#include "playtest/script_runner.h"

#include <fstream>
#include <sstream>

#include "engine/physics/character_motor.h"
#include "engine/storage/temporary_folder.h"
#include "engine/ui/controls/joystick.h"
#include "support/engine_test.h"

namespace Piecemeal::Playtest {
namespace {

using testing::HasSubstr;

/// Walks as the joystick says.
class Walker : public Component, public MotorController {
 private:
  void Start() override { object().GetComponent<CharacterMotor>()->SetController(this); }

  // Replaces the velocity instead of adding to it, so the character stops as soon as the stick is
  // released. The stick's y becomes movement along z.
  void OnVelocityUpdate(Vector3& velocity, float) override {
    const Vector2 stick = Scenes::Find<Joystick>()->Value();
    velocity = Vector3{stick.x, 0, stick.y} * 7.f;
  }
};

/// Runs straight on at its speed, in units a second.
class Crawler : public Component {
 public:
  // Registers the field under this name so that the scene JSON can set it.
  static void Describe(Type<Crawler>& type) { type.Field("speed", &Crawler::speed); }

  float speed = 0;

 private:
  void Update() override { transform().Translate({0, 0, speed * Time::Delta()}); }
};

class ScriptRunnerTest : public EngineTest {
 protected:
  void RegisterTypes(TypeRegistry& types) override {
    types.Add<Walker>();
    types.Add<Crawler>();
  }

  /// Why the script failed, or nothing.
  std::string Play(const std::string& text) {
    std::istringstream script(text);
    // The driver takes the frame rate here, so a test must set framesPerSecond before it calls
    // Play.
    Driver driver(*engine, *device, framesPerSecond);
    return ScriptRunner(driver, watch, seed).Run(script, "test").value_or("");
  }

  void LoadField() {
    LoadObjects(R"([
      {"name": "Hero", "tag": "Player", "CapsuleCollider": {}, "CharacterMotor": {}, "Walker": {}},
      {"name": "Flag", "position": [-30, 0, 0]}, {"name": "Flag", "position": [6, 0, -4]},
      {"name": "Rock", "position": [6, 0, 5], "BoxCollider": {"size": 2}},
      {"name": "Hidden", "position": [6, 0, 12]},
      {"name": "Hud", "Canvas": {}, "children": [{"name": "Stick", "template": "ui/joystick"}]}])");
  }

  static Vector3 Hero() { return Named("Hero")->transform().Position(); }

  // Outlives a single Play: log lines already matched and errors already allowed stay so for the
  // next script.
  LogWatch watch;
};

TEST_F(ScriptRunnerTest, ALineThatIsMalformedOrDoesNotHoldIsNamed) {
  for (const std::string line :
       {"jump", "wait", "wait 1 2", "wait -1", "wait nan", "tap 0.5 up", "network maybe", "pref Level 2",
        "allow-error \"open", "click Nothing", "until-text \"No\" 0.1", "walk-to Nowhere 0.1",
        "screenshot /dev/null/picture.png", "include nothing.play", "include ."}) {
    // The comment, the blank line and the wait all count, which makes the line under test the
    // fourth. A comment may also follow a number without a space.
    EXPECT_THAT(Play("# A comment.\n\nwait 0.1# Another.\n" + line), HasSubstr("line 4 (" + line + ")"));
  }
}

TEST_F(ScriptRunnerTest, AFailureInAnIncludedScriptIsNamedAndSoIsOneThatIncludesItself) {
  const TemporaryFolder folder;
  // Each stream is a temporary that closes at the end of its statement, so the text is on disk
  // before Play reads it. The bare name inner.play must be looked up beside the script that
  // includes it.
  std::ofstream(folder.Path() / "outer.play") << "wait 0.1\ninclude inner.play";
  std::ofstream(folder.Path() / "inner.play") << "pref Level 2\njump";
  std::ofstream(folder.Path() / "loop.play") << "include loop.play";
  EXPECT_THAT(Play("include " + (folder.Path() / "outer.play").string()), HasSubstr("inner.play, line 2"));
  EXPECT_THAT(Play("include " + (folder.Path() / "loop.play").string()), HasSubstr("too deeply"));
}

TEST_F(ScriptRunnerTest, EachLogLineIsMatchedOnceAndInOrder) {
  for (const char* text : {"first", "level #1", "level #1"}) Log::Info("{}", text);
  // A # inside quotes does not start a comment. The two commands use up one matching line each,
  // even with no time to wait.
  EXPECT_EQ(Play("until-log \"level #1\" 0\nuntil-log \"level #1\" 0"), "");
  EXPECT_NE(Play("until-log \"level #1\" 1"), "");
  // The line "first" was passed over while looking for "level #1", and the search does not go
  // back.
  EXPECT_NE(Play("until-log \"first\" 1"), "");
}

TEST_F(ScriptRunnerTest, OnlyTheErrorsThatAreAllowedAreExcused) {
  Log::Error("the disk is full");
  // The error was logged before this script ran, so an allowance also covers earlier errors, and
  // it lasts after the script has ended.
  Play("allow-error \"disk\"");
  EXPECT_FALSE(watch.UnexpectedError());
  Log::Error("the mill is on fire");
  EXPECT_THAT(watch.UnexpectedError(), testing::Optional(HasSubstr("mill")));
  TakeErrors();
}

TEST_F(ScriptRunnerTest, WalkingEndsAtTheNearestOfThatNameAtAnyFrameRate) {
  for (const int rate : {20, 60, 144}) {
    framesPerSecond = rate;
    LoadField();
    // The near flag is about 7.2 units away, roughly a second at speed 7. The extra wait would
    // reveal a stick that is still held.
    EXPECT_EQ(Play("walk-to Flag 3\nwait 1"), "");
    EXPECT_THAT(Hero(), IsNear({6, 0, -4}, 0.4f)) << rate;
  }
}

TEST_F(ScriptRunnerTest, WalkingEndsAgainstASolidTargetButFailsBehindOne) {
  LoadField();
  // Level with the rock and the hidden object at x = 6, so that the rock blocks the straight way
  // to the latter.
  Named("Hero")->transform().SetPosition({6, 0, 0});
  EXPECT_EQ(Play("walk-to Rock 3"), "");
  // The rock's near face is at z = 4, and the capsule keeps the hero's centre half a unit before
  // it.
  EXPECT_THAT(Hero(), IsNear({6, 0, 3.5f}, 0.2f));
  EXPECT_THAT(Play("walk-to Hidden 3"), HasSubstr("away"));
}

TEST_F(ScriptRunnerTest, SteeringEndsOnceTheRunnerHasAsGoodAsStopped) {
  // At 1e-30 the runner never quite rests, so a comparison with exactly zero would not end the
  // run.
  for (const auto& [speed, failure] : std::initializer_list<std::pair<float, std::string>>{
           {10, ""}, {0, "the run ended"}, {1e-30f, "the run ended"}}) {
    LoadObjects(fmt::format(R"([{{"name": "Steering", "Crawler": {{"speed": {}}}}}])", speed));
    EXPECT_THAT(Play("steer 0 5"), HasSubstr(failure)) << speed;
  }
}

}  // namespace
}  // namespace Piecemeal::Playtest
