#pragma once

#include "engine/render/Environment.h"
#include "engine/scene/Component.h"

namespace engine {

template <class T>
class Fields;

// Gives the world its authored light and air (sun, sky, ambient light, fog) while it is enabled, so that each level
// brings its own. Disabling it puts back what was there when it was enabled; with several enabled, the last one
// enabled is seen.
class Atmosphere : public Component {
public:
    static void Describe(Fields<Atmosphere>& fields);

    const Environment& Settings() const { return _settings; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Environment _settings;
    Environment _before;
    bool _applied = false;
};

}  // namespace engine
