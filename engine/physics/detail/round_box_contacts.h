#pragma once

class btCollisionDispatcher;

namespace zestivo::physics {

/// Makes the dispatcher find the contacts of spheres and capsules with boxes exactly. The library's general method
/// gives a lying capsule one wavering point, on which it never comes to rest.
void UseExactRoundBoxContacts(btCollisionDispatcher& dispatcher);

}  // namespace zestivo::physics
