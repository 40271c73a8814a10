#pragma once

namespace eng {

class ComponentRegistry;

// Makes the widget kit's components known by name to templates, scenes and object copies.
void RegisterUiComponents(ComponentRegistry& registry);

// Its parts, in the order it calls them. Each registration compiles every field of its types,
// so the parts are files of their own that build in parallel.
void RegisterUiWidgets(ComponentRegistry& registry);   // widgets, panels, root, camera, hit areas
void RegisterUiControls(ComponentRegistry& registry);  // buttons, bars, toggles, fields, scrolling
void RegisterUiTweens(ComponentRegistry& registry);    // the tweens

}  // namespace eng
