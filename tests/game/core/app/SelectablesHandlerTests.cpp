/*
 * Checks that a selectables handler keeps one current element among three fakes and deselects the
 * previous one when another reports selection. The fakes raise their events synchronously, so each
 * test selects an element and reads the handler's state and the deselect counters straight
 * afterwards, with no world step. The fixture builds the handler on an inactive group, and a test
 * has to activate that group before the handler reacts to anything.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/core/app/SelectablesHandler.h"
#include "support/TestWorld.h"

namespace {

using game::ISelectable;
using testing_support::TestWorld;

struct FakeSelectable : engine::Component, ISelectable {
    engine::Event<ISelectable&>& OnSelected() override { return selected; }
    engine::Event<ISelectable&>& OnDeselected() override { return deselected; }
    bool IsSelected() const override { return isSelected; }
    void Select() override {
        isSelected = true;
        // Raised after the flag is set, so a subscriber that asks IsSelected sees the new state.
        selected.Raise(*this);
    }
    void Deselect() override {
        isSelected = false;
        ++deselectCalls;
        deselected.Raise(*this);
    }

    engine::Event<ISelectable&> selected;
    engine::Event<ISelectable&> deselected;
    bool isSelected = false;
    // Counts calls because the flag alone cannot tell one deselection from two.
    int deselectCalls = 0;
};

class SelectablesHandlerTest : public ::testing::Test {
protected:
    SelectablesHandlerTest() {
        for (const char* name : {"A", "B", "C"}) elements.push_back(&t.Make(name).AddComponent<FakeSelectable>());
        // Inactive before the handler is added, so the elements are assigned, and a test can
        // preset their flags, before it is first enabled.
        group.SetActive(false);
        handler = &group.AddComponent<game::SelectablesHandler>();
        handler->SetSelectables({*elements[0], *elements[1], *elements[2]});
    }
    FakeSelectable& A() { return *elements[0]; }
    FakeSelectable& B() { return *elements[1]; }
    FakeSelectable& C() { return *elements[2]; }
    bool IsCurrent(FakeSelectable& element) const { return handler->CurrentSelectable() == engine::Ref(element); }

    TestWorld t;
    std::vector<FakeSelectable*> elements;
    // Initialised through t, which therefore has to be declared above it.
    engine::SceneObject& group = t.Make("Group");
    game::SelectablesHandler* handler = nullptr;
};

TEST_F(SelectablesHandlerTest, SelectingAnotherElementDeselectsTheCurrentOneOnce) {
    group.SetActive(true);
    A().Select();
    EXPECT_TRUE(IsCurrent(A()));
    EXPECT_EQ(A().deselectCalls, 0);

    B().Select();
    EXPECT_TRUE(IsCurrent(B()));
    EXPECT_EQ(A().deselectCalls, 1);
    EXPECT_FALSE(A().IsSelected());
    EXPECT_EQ(B().deselectCalls, 0);

    B().Select();  // the current one again: deselected, then current again
    EXPECT_EQ(B().deselectCalls, 1);
    EXPECT_TRUE(IsCurrent(B()));
}

TEST_F(SelectablesHandlerTest, OnEnablingTheLastSelectedElementInArrayOrderBecomesCurrent) {
    // Setting the field raises no event, so the handler can learn of it only by reading the
    // elements when it is enabled.
    A().isSelected = true;
    C().isSelected = true;
    group.SetActive(true);
    EXPECT_TRUE(IsCurrent(C()));

    B().Select();
    EXPECT_EQ(C().deselectCalls, 1);
    // A was passed over at enabling and keeps its selected flag; only the current element is
    // deselected.
    EXPECT_EQ(A().deselectCalls, 0);
}

TEST_F(SelectablesHandlerTest, ADisabledHandlerIgnoresSelectionsAndListensOnceAgainWhenReEnabled) {
    group.SetActive(true);
    A().Select();
    handler->SetEnabled(false);
    B().Select();
    EXPECT_EQ(A().deselectCalls, 0);
    EXPECT_TRUE(IsCurrent(A()));

    handler->SetEnabled(true);
    C().Select();
    EXPECT_EQ(A().deselectCalls, 0);  // B was selected while off, so B is current now
    EXPECT_EQ(B().deselectCalls, 1);
    // A second subscription left over from re-enabling would make this 2.
    EXPECT_EQ(A().selected.Count(), 1u);
}

TEST_F(SelectablesHandlerTest, DestroyedElementsAreSkipped) {
    group.SetActive(true);
    A().Select();
    t.world.Destroy(A().Object());
    B().Select();  // the destroyed current element is not touched
    EXPECT_TRUE(IsCurrent(B()));

    handler->SetEnabled(false);
    handler->SetEnabled(true);
    C().Select();
    EXPECT_EQ(B().deselectCalls, 1);
}

}  // namespace
