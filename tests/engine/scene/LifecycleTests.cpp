/*
 * Drives a small world through component callbacks and compares the exact sequence they leave in a
 * shared string log. Recorder writes one "id:event" entry per callback, and AddRecorder attaches
 * it to an object and points it at the test's log. A test changes activity, enabling or lifetime,
 * runs frames with Step where frame callbacks matter, and then checks the log. Entries from
 * several objects land in the same vector, so their relative order can be checked too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/LogCapture.h"
#include "support/TestWorld.h"

namespace {

using testing_support::TestWorld;

// The log pointer stays null until AddRecorder has set it, and Note then records nothing.
// Callbacks that run while AddComponent is still executing therefore leave no entry.
struct Recorder : engine::Component {
    std::vector<std::string>* log = nullptr;
    std::string id;
    bool throwInFrame = false;
    void Note(const std::string& what) {
        if (log) log->push_back(id + ":" + what);
    }
    void OnWake() override { Note("wake"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnFrame() override {
        Note("frame");
        // Thrown after the note, so the log still shows that the frame callback was entered.
        if (throwInFrame) throw std::runtime_error("boom");
    }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

Recorder& AddRecorder(engine::SceneObject& o, std::vector<std::string>& log, std::string id) {
    auto& r = o.AddComponent<Recorder>();
    r.log = &log;
    r.id = std::move(id);
    return r;
}

TEST(Lifecycle, RunsWakeEnableFirstFrameFrameLateInOrder) {
    TestWorld t;
    std::vector<std::string> log;
    engine::SceneObject& o = t.Make();
    // Made inactive before the component is added, so that waking waits until the log is connected
    // and the whole sequence is recorded.
    o.SetActive(false);
    AddRecorder(o, log, "a");
    EXPECT_TRUE(log.empty());
    o.SetActive(true);
    // Two frames: the first-frame callback runs once, while frame and late repeat as a pair.
    t.Step(2);
    EXPECT_EQ(log,
              (std::vector<std::string>{"a:wake", "a:enable", "a:first", "a:frame", "a:late", "a:frame", "a:late"}));
}

TEST(Lifecycle, DisableOnlyFollowsEnableAndWakeRunsOnce) {
    TestWorld t;
    std::vector<std::string> log;
    engine::SceneObject& o = t.Make();
    auto& r = AddRecorder(o, log, "a");
    log.clear();
    r.SetEnabled(false);
    // The second call changes nothing and must not add another disable entry.
    r.SetEnabled(false);
    o.SetActive(false);
    o.SetActive(true);  // component disabled: nothing to enable
    r.SetEnabled(true);
    EXPECT_EQ(log, (std::vector<std::string>{"a:disable", "a:enable"}));
}

TEST(Lifecycle, AChildOfAnInactiveParentWakesWhenTheParentActivates) {
    TestWorld t;
    std::vector<std::string> log;
    engine::SceneObject& parent = t.Make("parent");
    parent.SetActive(false);
    // The child itself is not switched off; only its parent keeps it inactive in the hierarchy.
    engine::SceneObject& child = t.Make("child", &parent.GetTransform());
    AddRecorder(child, log, "c");
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_TRUE(log.empty());
    parent.SetActive(true);
    // Both callbacks arrive during SetActive itself, with no Step in between.
    EXPECT_EQ(log, (std::vector<std::string>{"c:wake", "c:enable"}));
}

TEST(Lifecycle, DestroyTakesEffectAtOnceForReferencesAndFreesAtTheFrameEnd) {
    TestWorld t;
    std::vector<std::string> log;
    engine::SceneObject& o = t.Make();
    auto& r = AddRecorder(o, log, "a");
    engine::Ref<Recorder> ref(r);
    engine::Ref<engine::SceneObject> objectRef(o);
    t.Step();
    log.clear();
    o.Destroy();
    // References turn false right after Destroy, before the next Step, and the disable and destroy
    // callbacks have already run by then.
    EXPECT_FALSE(ref);
    EXPECT_FALSE(objectRef);
    EXPECT_EQ(log, (std::vector<std::string>{"a:disable", "a:destroy"}));
    t.Step();
    EXPECT_EQ(log.size(), 2u);  // no frame callback after destruction
    EXPECT_EQ(t.world.LiveObjects(), 0u);
}

TEST(Lifecycle, AnErrorInOneComponentIsLoggedAndTheFrameGoesOn) {
    TestWorld t;
    // Has to exist before the step that throws, so that the error is captured.
    testing_support::LogCapture capture;
    std::vector<std::string> log;
    engine::SceneObject& o = t.Make("bad");
    AddRecorder(o, log, "a").throwInFrame = true;
    AddRecorder(t.Make("good"), log, "b");
    t.Step();
    // Asserted rather than expected, because the next check reads element 0.
    ASSERT_EQ(capture.Errors().size(), 1u);
    EXPECT_NE(capture.Errors()[0].find("error in OnFrame"), std::string::npos);
    // The late phase of the other object proves that the frame ran on to its end.
    EXPECT_NE(std::find(log.begin(), log.end(), "b:late"), log.end());
}

TEST(Lifecycle, UnloadingDisablesEverythingBeforeDestroyingAnything) {
    TestWorld t;
    std::vector<std::string> log;
    AddRecorder(t.Make("one"), log, "1");
    AddRecorder(t.Make("two"), log, "2");
    t.Step();
    log.clear();
    t.world.UnloadScene(*t.scene);
    // Object 2 is already disabled when object 1 is destroyed, so the two phases never interleave.
    EXPECT_EQ(log, (std::vector<std::string>{"1:disable", "2:disable", "1:destroy", "2:destroy"}));
    t.Step();
    EXPECT_EQ(t.world.LiveObjects(), 0u);
}

TEST(Lifecycle, DeferredWakeHoldsWakingUntilTheBatchEnds) {
    TestWorld t;
    std::vector<std::string> log;
    t.world.BeginDeferredWake();
    engine::SceneObject& o = t.Make();
    AddRecorder(o, log, "a");
    EXPECT_TRUE(log.empty());
    t.world.EndDeferredWake();
    EXPECT_EQ(log, (std::vector<std::string>{"a:wake", "a:enable"}));
}

TEST(Lifecycle, AComponentDisabledDuringADeferredWakeStillWakesButDoesNotEnable) {
    TestWorld t;
    std::vector<std::string> log;
    t.world.BeginDeferredWake();
    engine::SceneObject& o = t.Make();
    auto& r = AddRecorder(o, log, "a");
    // Disabled between adding and waking: the batch end still wakes the component, and the later
    // SetEnabled(true) adds only the enable.
    r.SetEnabled(false);
    t.world.EndDeferredWake();
    EXPECT_EQ(log, (std::vector<std::string>{"a:wake"}));
    r.SetEnabled(true);
    EXPECT_EQ(log, (std::vector<std::string>{"a:wake", "a:enable"}));
}

TEST(Lifecycle, ObjectsKeptAcrossLoadsSurviveUnloading) {
    TestWorld t;
    engine::SceneObject& kept = t.Make("kept");
    engine::Ref<engine::SceneObject> ref(kept);
    // Must come before the unload, as it moves the object out of the scene that is about to go.
    t.world.KeepAcrossLoads(kept);
    t.world.UnloadScene(*t.scene);
    t.Step();
    EXPECT_TRUE(ref);
    EXPECT_EQ(&ref->GetScene(), &t.world.PersistentScene());
}

}  // namespace
