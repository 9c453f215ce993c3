#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Flow.h"

namespace engine {
class Animator;
template <class T>
class Fields;
namespace ui {
class Text;
}
}  // namespace engine

namespace game {

// The mission banner of the in-game and workshop screens: a text that opens, stays three seconds and closes. Each
// text starts its own closing; a second text within the three seconds replaces the first, and the banner closes
// three seconds after the first all the same. Without an animator it only writes the text.
//
// A banner belongs to one showing of its screen: hiding the screen drops the closings still to come, and the
// animator starts again closed, so a pooled screen shown again opens and closes its banner as it did the first time.
class MissionPanel : public engine::Component {
public:
    static constexpr const char* OpenTrigger = "OpenPanel";
    static constexpr const char* CloseTrigger = "ClosePanel";
    static constexpr double ShownMilliseconds = 3000;

    static void Describe(engine::Fields<MissionPanel>& fields);

    void SetMissionText(const std::string& missionText);

private:
    engine::Routine CloseLater();

    engine::Ref<engine::ui::Text> _missionText;
    engine::Ref<engine::Animator> _animator;
};

}  // namespace game
