#pragma once

namespace engine {

class ClassRegistry;

// Registers the interface classes that content names (rectangles, canvases, canvas groups, images, texts,
// buttons, sliders, text fields, layout groups) and their animated properties: "alpha" of a canvas group,
// "fillAmount" of an image, "colorR/G/B/A" of a graphic, "anchoredPositionX/Y" of a rectangle and "value" of a
// slider. The scene classes come first.
void RegisterWidgetClasses(ClassRegistry& registry);

}  // namespace engine
