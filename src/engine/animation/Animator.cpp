/*
 * Runs a controller's state machines, one per layer, and writes their combined pose to the bound
 * objects. An update first steps the layers, which moves their clocks, may begin another state and
 * queues notes of what happened. Then the layers' poses are sampled, combined and applied, and
 * only after that are the notes handed to clip operations, behaviours and state events. Parameters
 * are the shared input: callers set them, and transitions and state speeds read them. Prepare()
 * has to run for the current controller before layers or parameters exist.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Operations.h"
#include "engine/base/Log.h"
#include "engine/base/Type.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace engine {

// The live value of one controller parameter. Only the field that fits `type` is read; `flag`
// serves both bools and triggers.
struct Animator::Parameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float number = 0;
    int integer = 0;
    bool flag = false;
};

// Where a layer is in one state. `time` is seconds since the state began, unwrapped; `fresh` until the first
// advance, so that events at the very start are passed.
struct Animator::StateRun {
    // Index into the authored layer's states; -1 while there is none.
    int state = -1;
    float time = 0;
    bool fresh = true;
};

// The running side of the authored layer at the same index. `elapsed` and `duration` belong to the
// fade, in seconds. `output` is kept between frames because a fade begun during another starts
// from it.
struct Animator::Layer {
    StateRun current;
    StateRun source;  // the state left, while it fades out and plays on
    bool entered = false;
    bool fading = false;
    bool frozen = false;  // fading from a still pose: the fade was taken during another
    float elapsed = 0;
    float duration = 0;
    float weight = 1;
    // One request is held at a time; a later one replaces it if no step came between.
    bool hasRequest = false;
    int requestState = -1;
    float requestOffset = 0;
    float requestDuration = 0;
    Pose output;
    Pose frozenPose;
    Pose from;
    Pose to;
};

// Something that happened during a step, kept until the pose is written. `event` is set only for
// ClipEvent and points into the clip; `normalizedTime` matters only for Enter and Exit.
struct Animator::Note {
    enum Kind { Enter, Exit, ClipEvent } kind = Enter;
    int layer = 0;
    int state = -1;
    float normalizedTime = 0;
    // Qualified because the enumerator ClipEvent hides the struct's name in here.
    const engine::ClipEvent* event = nullptr;
};

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
    _controller = std::move(controller);
    // Otherwise Prepare() would return at once and keep the layers and bindings of the previous
    // controller.
    _prepared = false;
    Prepare();
}

// Builds the running side for the current controller, once until SetController() asks again.
// Setters and requests call it as well as OnWake(), so whichever comes first does the work.
void Animator::Prepare() {
    if (_prepared) return;
    _prepared = true;
    _warned.clear();
    _layers.clear();
    _notes.clear();
    _layers.resize(_controller ? _controller->layers.size() : 0);
    _binding.Bind(GetTransform(), GetWorld().Registry(),
                  _controller ? _controller->Clips() : std::vector<const AnimationClip*>{});
    ResetParameters();
    // Needs the resize above: it reads the authored weight of each layer by index.
    ResetLayers();
    if (!_controller) return;
    // These mistakes are only logged. Step() falls back to a layer's first state, and
    // ChooseTransition() skips a transition whose destination is not found.
    for (const AnimatorLayer& layer : _controller->layers) {
        if (!layer.states.empty() && layer.DefaultStateIndex() < 0)
            Log::Warning("animator on '{}': layer '{}' has no default state '{}'", Object().Name(), layer.name,
                         layer.defaultState);
        auto check = [&](const AnimatorTransition& t) {
            if (layer.FindState(t.destination) < 0)
                Log::Warning("animator on '{}': layer '{}' has no state '{}' to go to", Object().Name(), layer.name,
                             t.destination);
        };
        for (const AnimatorTransition& t : layer.anyStateTransitions) check(t);
        for (const AnimatorState& s : layer.states)
            for (const AnimatorTransition& t : s.transitions) check(t);
    }
}

void Animator::ResetParameters() {
    _parameters.clear();
    if (!_controller) return;
    for (const AnimatorParameter& p : _controller->parameters) {
        Parameter& value = _parameters.emplace_back();
        value.name = p.name;
        value.type = p.type;
        value.number = p.defaultValue;
        // Every form is filled from the one default: 2.6 gives the number 2.6, the integer 3 and a
        // raised flag.
        value.integer = static_cast<int>(std::lround(p.defaultValue));
        value.flag = p.defaultValue != 0;
    }
}

// With `entered` false, the next step enters the default state anew. Weights set through
// SetLayerWeight() go back to the authored ones.
void Animator::ResetLayers() {
    for (std::size_t i = 0; i < _layers.size(); ++i) {
        Layer& layer = _layers[i];
        layer.current = {};
        layer.source = {};
        layer.entered = layer.fading = layer.frozen = layer.hasRequest = false;
        layer.weight = _controller->layers[i].weight;
    }
}

// Parameters.

const Animator::Parameter* Animator::Find(std::string_view name, AnimatorParameterType type) const {
    // The first parameter of that name decides; if its type differs, the search ends there.
    for (const Parameter& p : _parameters) {
        if (p.name != name) continue;
        if (p.type == type) return &p;
        WarnOnce(name, "is of another type");
        return nullptr;
    }
    WarnOnce(name, "does not exist");
    return nullptr;
}

// The const overload does the search. The cast only gives back the write access that this
// non-const call already has.
Animator::Parameter* Animator::Find(std::string_view name, AnimatorParameterType type) {
    Prepare();
    return const_cast<Parameter*>(std::as_const(*this).Find(name, type));
}

// Lookups recur every frame, so each pair of name and complaint is logged once, until Prepare()
// clears the list. The newline keeps the two parts of the key apart.
void Animator::WarnOnce(std::string_view name, const char* what) const {
    const std::string key = std::string(name) + '\n' + what;
    if (std::find(_warned.begin(), _warned.end(), key) != _warned.end()) return;
    _warned.push_back(key);
    Log::Warning("animator on '{}': parameter '{}' {}", Object().Name(), name, what);
}

// The flag stays up until a transition that tests it is taken, or until the parameters are reset.
void Animator::SetTrigger(std::string_view name) {
    if (Parameter* p = Find(name, AnimatorParameterType::Trigger)) p->flag = true;
}
void Animator::SetBool(std::string_view name, bool value) {
    if (Parameter* p = Find(name, AnimatorParameterType::Bool)) p->flag = value;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (Parameter* p = Find(name, AnimatorParameterType::Int)) p->integer = value;
}
void Animator::SetFloat(std::string_view name, float value) {
    if (Parameter* p = Find(name, AnimatorParameterType::Float)) p->number = value;
}
// Being const, the getters cannot call Prepare(): before it has run they find no parameter, warn
// and return false or 0.
bool Animator::GetBool(std::string_view name) const {
    const Parameter* p = Find(name, AnimatorParameterType::Bool);
    return p && p->flag;
}
int Animator::GetInteger(std::string_view name) const {
    const Parameter* p = Find(name, AnimatorParameterType::Int);
    return p ? p->integer : 0;
}
float Animator::GetFloat(std::string_view name) const {
    const Parameter* p = Find(name, AnimatorParameterType::Float);
    return p ? p->number : 0;
}
// Layers and states.

int Animator::LayerCount() const { return static_cast<int>(_layers.size()); }

// An index out of range is ignored, which includes every index before Prepare() has run. The
// weight of layer 0 has no effect, as WritePose() takes that layer whole.
void Animator::SetLayerWeight(int layer, float weight) {
    if (layer >= 0 && layer < LayerCount()) _layers[layer].weight = std::clamp(weight, 0.0f, 1.0f);
}

bool Animator::IsInTransition(int layer) const { return layer >= 0 && layer < LayerCount() && _layers[layer].fading; }

// During a fade this is the state being faded to, since `current` is replaced when the fade
// begins.
AnimatorStateInfo Animator::CurrentState(int layer) const {
    if (layer < 0 || layer >= LayerCount() || _layers[layer].current.state < 0) return {};
    return InfoOf(layer, _layers[layer].current);
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    Request(state, layer, 0, normalizedTime);
}

void Animator::CrossFade(std::string_view state, float seconds, int layer) { Request(state, layer, seconds, 0); }

// Only records the wish; the layer's next step begins the state, so CurrentState() does not change
// yet. `offset` is a fraction of the state's length, while `duration` is in seconds.
void Animator::Request(std::string_view state, int layer, float duration, float offset) {
    Prepare();
    if (layer < 0 || layer >= LayerCount()) {
        Log::Warning("animator on '{}' has no layer {}", Object().Name(), layer);
        return;
    }
    // A valid layer index implies a controller, because without one Prepare() leaves no layers.
    const int index = _controller->layers[layer].FindState(state);
    if (index < 0) {
        Log::Warning("animator on '{}' has no state '{}' in layer {}", Object().Name(), state, layer);
        return;
    }
    Layer& l = _layers[layer];
    l.hasRequest = true;
    l.requestState = index;
    l.requestDuration = duration;
    l.requestOffset = offset;
}

// Only a negative state is caught. Other indices are used as they are, so they must belong to this
// layer of the current controller.
const AnimatorState* Animator::StateOf(int layer, int state) const {
    if (!_controller || state < 0) return nullptr;
    return &_controller->layers[layer].states[state];
}

float Animator::StateLength(int layer, int state) const {
    const AnimatorState* s = StateOf(layer, state);
    const float length = s && s->clip ? s->clip->Length() : 0;
    // Never 0, because normalized times divide by it. A state without a clip counts as one second
    // long.
    return length > 0 ? length : 1;
}

// The speeds multiply: a state at 2, the animator at 0.5 and a parameter at 3 give 3. A speed
// parameter that cannot be found counts as 1.
float Animator::StateSpeed(int layer, int state) const {
    const AnimatorState* s = StateOf(layer, state);
    if (!s) return 0;
    float speed = s->speed * _speed;
    if (!s->speedParameter.empty()) {
        const Parameter* p = Find(s->speedParameter, AnimatorParameterType::Float);
        speed *= p ? p->number : 1;
    }
    return speed;
}

AnimatorStateInfo Animator::InfoOf(int layer, const StateRun& run) const {
    AnimatorStateInfo info;
    const AnimatorState* s = StateOf(layer, run.state);
    if (!s) return info;
    info.name = s->name;
    info.layer = layer;
    info.length = StateLength(layer, run.state);
    // Not wrapped: 3 seconds into a 2-second state reads 1.5, looping or not.
    info.normalizedTime = run.time / info.length;
    info.loop = s->clip && s->clip->loop;
    return info;
}

// The layers are reset along with the objects, so the states are entered again only at the next
// update.
void Animator::Rebind() {
    Prepare();
    _binding.Rebind();
    _binding.ApplyRestPose();
    ResetParameters();
    ResetLayers();
}

// The frame.

void Animator::Animate(float deltaSeconds) { Update(deltaSeconds); }

void Animator::Update(float deltaSeconds) {
    Prepare();
    if (!_controller) return;
    // Layers step in order and share the parameters, so a trigger used up by one layer is already
    // down when the next one looks.
    for (int i = 0; i < LayerCount(); ++i) Step(i, deltaSeconds);
    WritePose();
    Dispatch();
}

// Enters a state if one is due, advances the clocks, ends a finished fade and then takes one
// transition at most. A state begun by a request is advanced in the same step, but one begun by a
// transition waits for the next, so its first frame shows it at its offset.
void Animator::Step(int index, float deltaSeconds) {
    Layer& layer = _layers[index];
    const AnimatorLayer& authored = _controller->layers[index];
    if (!layer.entered) {
        layer.entered = true;
        // A state asked for before the first update is entered in place of the default one.
        if (!layer.hasRequest) {
            const int first = authored.DefaultStateIndex();
            // Without a valid default the first state is used. A layer with no states passes -1,
            // for which Begin() does nothing.
            Begin(index, first >= 0 ? first : (authored.states.empty() ? -1 : 0), 0, 0);
        }
    }
    if (layer.hasRequest) {
        layer.hasRequest = false;
        Begin(index, layer.requestState, layer.requestDuration, layer.requestOffset);
    }
    if (layer.current.state < 0) return;

    auto advance = [&](StateRun& run) {
        const float step = deltaSeconds * StateSpeed(index, run.state);
        // Cannot be null: `current` was checked above, and a source that is not frozen was copied
        // from a current state.
        const AnimatorState* state = StateOf(index, run.state);
        if (state->clip && step >= 0) {
            _passed.clear();
            state->clip->EventsBetween(run.time, run.time + step, run.fresh, _passed);
            for (const engine::ClipEvent* e : _passed) _notes.push_back({Note::ClipEvent, index, run.state, 0, e});
        }
        run.time += step;
        run.fresh = false;
    };
    const float length = StateLength(index, layer.current.state);
    // Progress in state lengths on either side of the advance, so that an exit time can be seen as
    // crossed. In a 2-second state, moving from 1.75 to 1.85 seconds gives 0.875 and 0.925, which
    // crosses 0.9.
    const float before = layer.current.time / length;
    advance(layer.current);
    const float after = layer.current.time / length;
    if (layer.fading) {
        // The state left still has its clip events called while it fades; a frozen fade has only a
        // still pose to offer.
        if (!layer.frozen) advance(layer.source);
        // The fade follows the animator's speed alone, not that of either state.
        layer.elapsed += deltaSeconds * _speed;
        // Frame times summed in floats fall a hair short of a whole number of frames.
        if (layer.elapsed >= layer.duration - 1e-5f) layer.fading = false;
    }

    // Looked for during a fade too, so one transition can interrupt another.
    if (const AnimatorTransition* t = ChooseTransition(index, before, after)) {
        // Taking the transition lowers the triggers it tests; left up, they could set it off again
        // in a later step. Other parameters keep their values.
        for (const AnimatorCondition& c : t->conditions)
            for (Parameter& p : _parameters)
                if (p.name == c.parameter && p.type == AnimatorParameterType::Trigger) p.flag = false;
        Begin(index, authored.FindState(t->destination), t->duration, t->offset);
    }
}

namespace {
bool ExitTimeReached(float exitTime, float before, float after) {
    // From one full loop on it is a threshold that stays reached: 1.5 holds at 1.5 and at any
    // later time.
    if (exitTime >= 1) return after >= exitTime;
    // Below one loop it comes round in every loop: a crossing of k + exitTime during this step.
    const float k = std::floor(after - exitTime);
    // With an exit time of 0.9, a step from 1.85 to 1.95 gives k = 1, and 1.9 lies past 1.85, so
    // it is reached. The next step, to 2.05, still gives k = 1, but 1.9 is behind 1.95. Before the
    // first 0.9, k is -1.
    return k >= 0 && k + exitTime > before;
}
}  // namespace

// Transitions from any state come before the current state's own, and in each list the first one
// allowed wins, so the authored order is the priority.
const AnimatorTransition* Animator::ChooseTransition(int index, float before, float after) const {
    const AnimatorLayer& authored = _controller->layers[index];
    const int current = _layers[index].current.state;
    auto allowed = [&](const AnimatorTransition& t) {
        // With neither a condition nor an exit time there is nothing to set it off, so it is not
        // taken.
        if (t.conditions.empty() && !t.hasExitTime) return false;
        if (t.hasExitTime && !ExitTimeReached(t.exitTime, before, after)) return false;
        return ConditionsHold(t);
    };
    for (const AnimatorTransition& t : authored.anyStateTransitions) {
        const int destination = authored.FindState(t.destination);
        // Unless the transition allows it, the current state is not entered again; a condition
        // that stays true would otherwise restart it in every step.
        if (destination < 0 || (destination == current && !t.canTransitionToSelf)) continue;
        if (allowed(t)) return &t;
    }
    // Step() has returned by now if the layer has no state, so `current` is a real index.
    for (const AnimatorTransition& t : authored.states[current].transitions)
        if (authored.FindState(t.destination) >= 0 && allowed(t)) return &t;
    return nullptr;
}

// All conditions must hold. An empty list holds, which leaves the decision to the exit time.
bool Animator::ConditionsHold(const AnimatorTransition& transition) const {
    for (const AnimatorCondition& c : transition.conditions) {
        const auto p = std::find_if(_parameters.begin(), _parameters.end(),
                                    [&](const Parameter& candidate) { return candidate.name == c.parameter; });
        if (p == _parameters.end()) {
            WarnOnce(c.parameter, "is tested by a transition and does not exist");
            return false;
        }
        // Every type is compared as a float, so any mode works with any type: a raised trigger is
        // 1 and passes Greater with a threshold of 0.5.
        float value = 0;
        switch (p->type) {
            case AnimatorParameterType::Bool:
            case AnimatorParameterType::Trigger: value = p->flag ? 1.0f : 0.0f; break;
            case AnimatorParameterType::Int: value = static_cast<float>(p->integer); break;
            case AnimatorParameterType::Float: value = p->number; break;
        }
        bool holds = false;
        switch (c.mode) {
            case ConditionMode::If: holds = value != 0; break;
            case ConditionMode::IfNot: holds = value == 0; break;
            case ConditionMode::Greater: holds = value > c.threshold; break;
            case ConditionMode::Less: holds = value < c.threshold; break;
            case ConditionMode::Equals: holds = value == c.threshold; break;
            case ConditionMode::NotEqual: holds = value != c.threshold; break;
        }
        if (!holds) return false;
    }
    return true;
}

// Makes `state` current and queues the Exit note before the Enter note. A fade needs both a state
// to leave and a duration above 0, so a layer's first state appears at once even if a cross-fade
// was asked for.
void Animator::Begin(int index, int state, float duration, float offset) {
    if (state < 0) return;
    Layer& layer = _layers[index];
    const bool wasPlaying = layer.current.state >= 0;
    if (wasPlaying) {
        // Must come before `current` is replaced below, as it records how far the old state got.
        _notes.push_back({Note::Exit, index, layer.current.state, InfoOf(index, layer.current).normalizedTime});
        if (duration > 0 && layer.fading) {
            // Fading again mid-fade: from what is shown now. Before anything was shown, from the state being left.
            if (layer.output.transforms.empty() && layer.output.properties.empty() && !_binding.Empty())
                SampleRun(index, layer.current, layer.output);
            // A copy, because WritePose() overwrites `output` each frame while the fade needs a
            // fixed start. If C begins when A is half faded into B, that half-way pose is what
            // fades into C.
            layer.frozenPose = layer.output;
            layer.frozen = true;
        } else {
            layer.source = layer.current;
            layer.frozen = false;
        }
    }
    layer.fading = wasPlaying && duration > 0;
    layer.elapsed = 0;
    layer.duration = duration;
    // The offset becomes seconds here: 0.25 in a 2-second state starts at 0.5. The final `true`
    // marks the run fresh, so an event at exactly that time is still passed.
    layer.current = {state, offset * StateLength(index, state), true};
    _notes.push_back({Note::Enter, index, state, offset});
}

// A state without a clip shows the rest pose.
void Animator::SampleRun(int index, const StateRun& run, Pose& out) const {
    const AnimatorState* state = StateOf(index, run.state);
    if (state && state->clip)
        _binding.Sample(*state->clip, state->clip->LocalTime(run.time), out);
    else
        _binding.RestPose(out);
}

void Animator::WritePose() {
    if (_layers.empty() || _binding.Empty()) return;
    for (int i = 0; i < LayerCount(); ++i) {
        Layer& layer = _layers[i];
        if (layer.current.state < 0) {
            _binding.RestPose(layer.output);
        } else if (!layer.fading) {
            SampleRun(i, layer.current, layer.output);
        } else {
            if (!layer.frozen) SampleRun(i, layer.source, layer.from);
            SampleRun(i, layer.current, layer.to);
            // Begin() starts a fade only with a duration above 0, so this never divides by 0. At
            // 0.1 of 0.4 seconds the weight is 0.25.
            const float weight = std::clamp(layer.elapsed / layer.duration, 0.0f, 1.0f);
            PoseBinding::Blend(layer.frozen ? layer.frozenPose : layer.from, layer.to, weight, layer.output);
        }
    }
    // A copy, so that laying the other layers over it leaves this layer's `output` as a later fade
    // needs it.
    _pose = _layers[0].output;
    PoseBinding::MarkAll(_pose);
    for (int i = 1; i < LayerCount(); ++i) PoseBinding::Overlay(_pose, _layers[i].output, _layers[i].weight);
    _binding.Apply(_pose);
}

void Animator::Dispatch() {
    if (_notes.empty()) return;
    std::vector<Note> notes;
    // The loop walks a list of its own, since a callback that sets another controller clears
    // _notes.
    notes.swap(_notes);
    // Kept for the names and events the notes point into, should a callback change the controller.
    const std::shared_ptr<AnimatorController> controller = _controller;
    const Operations& operations = GetWorld().Registry().Extension<Operations>();
    for (const Note& note : notes) {
        // Any callback may end this animator's life; the notes left are then dropped.
        if (!IsAlive()) break;
        if (note.kind == Note::ClipEvent) {
            if (operations.Invoke(Object(), *note.event) == 0)
                Log::Warning("animator on '{}': no component has the operation '{}' of a clip event", Object().Name(),
                             note.event->operation);
            continue;
        }
        const AnimatorState& state = controller->layers[note.layer].states[note.state];
        // Filled in here and not by InfoOf(), which reads the controller set now, where these
        // indices may mean other states or none.
        AnimatorStateInfo info;
        info.name = state.name;
        info.layer = note.layer;
        info.length = state.clip && state.clip->Length() > 0 ? state.clip->Length() : 1;
        info.normalizedTime = note.normalizedTime;
        info.loop = state.clip && state.clip->loop;
        const bool enter = note.kind == Note::Enter;
        // By index and with a copied pointer, because a behaviour may add another and so move the
        // list's storage. One added for this state during the loop is reached as well.
        for (std::size_t i = 0; i < _behaviours.size(); ++i) {
            const std::shared_ptr<StateBehaviour> behaviour = _behaviours[i].behaviour;
            if (!behaviour || _behaviours[i].state != state.name) continue;
            try {
                if (enter)
                    behaviour->OnStateEnter(*this, info, note.layer);
                else
                    behaviour->OnStateExit(*this, info, note.layer);
            } catch (const std::exception& error) {
                Log::Error("error in a state behaviour of '{}' on '{}': {}", state.name, Object().Name(), error.what());
            }
            if (!IsAlive()) return;
        }
        // Handlers come after the behaviours of the same state. An exception is logged and the
        // next note still gets its turn.
        try {
            (enter ? OnStateEntered : OnStateExited).Raise(info);
        } catch (const std::exception& error) {
            Log::Error("error in a state {} handler of '{}' on '{}': {}", enter ? "enter" : "exit", state.name,
                       Object().Name(), error.what());
        }
    }
    notes.clear();
    // Hands the emptied storage back for the next frame, unless callbacks have queued new notes,
    // which must stay.
    if (_notes.empty()) _notes.swap(notes);
}

// Lifecycle.

void Animator::AddBehaviour(std::string state, std::shared_ptr<StateBehaviour> behaviour) {
    // Matched by state name alone, so it answers for a state of that name in any layer.
    _behaviours.push_back({std::move(state), std::move(behaviour)});
}

void Animator::OnWake() { Prepare(); }

void Animator::OnEnable() { AnimationSystem::Of(GetWorld()).Add(AnimationSystem::Pass::Pose, *this, *this); }

void Animator::OnDisable() {
    if (auto* system = GetWorld().FindService<AnimationSystem>()) system->Remove(*this);
    // When kept, layers and parameters stay as they are and enabling resumes from there; otherwise
    // the next update starts from the default states and values.
    if (!_keepStateOnDisable && _controller) {
        ResetParameters();
        ResetLayers();
    }
}

}  // namespace engine
