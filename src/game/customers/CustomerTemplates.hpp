#pragma once

#include <string>
#include <vector>

namespace qm {

class AnimatorControllerData;
class Scene;

// The customer characters: low-poly figures of a few builds, skin tones and clothes, each with
// its walking agent, its animator, a hand, a shopping bag and the cash and card it pays with.
// Registers them once per scene and returns their template names.
std::vector<std::string> RegisterCustomerTemplates(Scene& scene);

// The character's gestures by trigger name, with the clip lengths the customer times them by.
AnimatorControllerData CustomerAnimatorController();

} // namespace qm
