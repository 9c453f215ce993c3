// The health bar over a unit and the pointer at the screen's edge towards a target, in a real world.
#include <gtest/gtest.h>

#include <memory>

#include "engine/EngineClasses.h"
#include "engine/cameras/Camera.h"
#include "engine/injection/Container.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Slider.h"
#include "game/Registration.h"
#include "game/combat/units/Unit.h"
#include "game/core/attributes/NumberAttributes.h"
#include "game/core/attributes/Tags.h"
#include "game/core/data/DataManager.h"
#include "game/core/data/RegistryKeys.h"
#include "game/ui/hud/HealthBar.h"
#include "game/ui/hud/TargetPointer.h"
#include "support/TestWorld.h"

namespace {

class Markers : public ::testing::Test {
protected:
    // Both class registrations come before any object or component is made. The eye is stored in
    // data before Build, and the container shares that same data instance with the tests.
    Markers() {
        engine::RegisterEngineClasses(t.registry);
        game::RegisterClasses(t.registry);
        // The camera behind the player's eye, both looking along +z.
        engine::SceneObject& view = t.Make("Camera");
        view.SetTag("MainCamera");
        view.GetTransform().SetPosition({0, 0, -5});
        camera = &view.AddComponent<engine::Camera>();
        engine::SceneObject& eye = t.Make("Eye");
        data->SetData<engine::Transform>(game::RegistryKeys::PlayerEye, eye.GetTransform());
        engine::ContainerBuilder builder(t.registry, &t.world);
        builder.RegisterInstance(data);
        container = builder.Build();
    }

    // Members are destroyed in reverse order, so the container goes before the data and the world
    // it was built on.
    testing_support::TestWorld t;
    std::shared_ptr<game::DataManager> data = std::make_shared<game::DataManager>();
    std::unique_ptr<engine::Container> container;
    engine::Camera* camera = nullptr;
};

TEST_F(Markers, AHealthBarGrowsWithHealingAndShowsWhatIsLeftAfterALoss) {
    engine::SceneObject& body = t.Make("Unit");
    // The body stays inactive until the bar has its unit and slider, so activation already finds
    // both.
    body.SetActive(false);
    auto& unit = body.AddComponent<game::Player>();
    auto health = std::make_shared<game::HealthAttribute>(100.0f, 0.0f, 100.0f);
    unit.AddAttribute<game::ParametersTag, game::HealthAttribute>(std::make_shared<game::ParametersTag>(), health);
    engine::SceneObject& bar = t.Make("Bar", &body.GetTransform());
    auto& slider = bar.AddComponent<engine::ui::Slider>();
    auto& healthBar = body.AddComponent<game::HealthBar>();
    healthBar.Set(unit, slider);
    body.SetActive(true);
    // No step has run yet, so activation itself must have set the maximum from the unit's health.
    EXPECT_FLOAT_EQ(slider.MaxValue(), 100);

    health->SetValue(120);  // healed above anything seen: a fuller bar, not shown by that alone
    t.Step();
    // The maximum follows the value past the 100 the attribute was created with, so the bar reads
    // 120 of 120, not a clamped 100.
    EXPECT_FLOAT_EQ(slider.MaxValue(), 120);
    EXPECT_FLOAT_EQ(slider.Value(), 120);

    health->SetValue(60);
    t.Step();
    EXPECT_FLOAT_EQ(slider.Value(), 60);
    EXPECT_TRUE(bar.ActiveSelf());

    healthBar.AimController(true);  // while the player aims the change waits
    health->SetValue(0);
    // Three steps at zero health leave the bar up, because the drop is held back until aiming
    // ends; two steps after that are enough to hide it.
    t.Step(3);
    EXPECT_TRUE(bar.ActiveSelf());
    healthBar.AimController(false);
    t.Step(2);
    EXPECT_FALSE(bar.ActiveSelf());
    // This call switches the bar's object directly: it takes effect without a step and even though
    // health is zero.
    healthBar.SliderActivator(true);
    EXPECT_TRUE(bar.ActiveSelf());
    healthBar.SliderActivator(false);
    EXPECT_FALSE(bar.ActiveSelf());
}

TEST_F(Markers, APointerSitsOnTheEdgeTowardsATargetOutsideTheViewAndHidesForOneInside) {
    engine::SceneObject& target = t.Make("Target");
    target.GetTransform().SetPosition({0, 0, 10});
    engine::SceneObject& pointer = t.Make("Pointer");
    pointer.SetActive(false);
    // The marker is a separate object from the pointer, so hiding the marker leaves the pointer
    // active to show it again.
    engine::SceneObject& marker = t.Make("Marker");
    auto& group = marker.AddComponent<engine::ui::CanvasGroup>();
    group.SetAlpha(0);
    auto& targetPointer = pointer.AddComponent<game::TargetPointer>();
    targetPointer.Set(marker, target.GetTransform(), group, 1, false);
    // Set and injection both come before activation, so the component starts with its marker,
    // target and container data in place.
    container->InjectSceneObject(pointer);
    pointer.SetActive(true);

    t.Step(2);
    EXPECT_FALSE(marker.ActiveSelf());  // straight ahead, in view

    // Seen from the camera at z -5, the target is 60 to the left and 15 ahead, about 76 degrees
    // off the view axis.
    target.GetTransform().SetPosition({-60, 0, 10});
    t.Step();
    EXPECT_TRUE(marker.ActiveSelf());
    const engine::Vector3 at = marker.GetTransform().Position();
    EXPECT_NEAR(at.x, 0, 1);  // on the left edge of the screen
    // The target is level with the camera and the eye, so the marker sits at half the screen
    // height.
    EXPECT_NEAR(at.y, t.world.GetScreen().height / 2.0f, 1);
    // A counterclockwise quarter turn carries up, (0, 1), to left, (-1, 0).
    EXPECT_NEAR(marker.GetTransform().LocalEulerAngles().z, 90, 0.01);

    // It fades in after half a second, over twenty frames.
    t.Run(500);
    // One step more than the twenty of the fade; with equal steps, a fade one frame short would
    // stop at 0.95 and fail the tolerance.
    t.Step(21);
    EXPECT_NEAR(group.Alpha(), 1, 1e-3);
}

}  // namespace
