#pragma once

namespace eng {

class ComponentRegistry;
class Resources;

// Makes the Animation component nameable in templates ("type": "Animation", with the fields
// "clips", "defaultClip", "playAutomatically" and "wrapMode").
void RegisterAnimComponents(ComponentRegistry& registry);
// Registers the "clip" resource kind (files ending ".clip.json"). Animation components do this
// themselves when created; call it to load clips before any exists.
void RegisterClipKind(Resources& resources);

}  // namespace eng
