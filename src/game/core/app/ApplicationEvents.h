#pragma once

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/injection/EntryPoint.h"
#include "engine/scene/Component.h"

namespace engine {
template <class T>
class Fields;
}

namespace game {

// Hears the application's quit and pause notifications (pause and resume alike raise OnPauseApplication, without
// the pause state). Made from a template by its manager's installer; its object is kept across scene loads.
class ApplicationEventsProvider : public engine::Component {
public:
    engine::Event<>& OnQuitApplication() { return _onQuitApplication; }
    engine::Event<>& OnPauseApplication() { return _onPauseApplication; }

protected:
    void OnWake() override;
    void OnApplicationQuit() override;
    void OnApplicationPause(bool paused) override;

private:
    engine::Event<> _onQuitApplication;
    engine::Event<> _onPauseApplication;
};

// Passes the provider's notifications on, as OnQuit and OnPause, to code that cannot listen to the engine itself.
// Subscribes when injected and unsubscribes in its dispose step.
class ApplicationEventsManager final : public engine::IDisposable {
public:
    static void Describe(engine::Fields<ApplicationEventsManager>& fields);

    engine::Event<>& OnQuit() { return _onQuit; }
    engine::Event<>& OnPause() { return _onPause; }

    void Dispose() override;

private:
    void Construct(engine::Ref<ApplicationEventsProvider> applicationEventsProvider);
    void HandleQuit() { _onQuit.Raise(); }
    void HandlePause() { _onPause.Raise(); }

    engine::Ref<ApplicationEventsProvider> _applicationEventsProvider;
    engine::Event<> _onQuit;
    engine::Event<> _onPause;
};

}  // namespace game
