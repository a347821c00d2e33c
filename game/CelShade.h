#pragma once

#include <memory>

class SColor;
class TEntity;
class TMesh;

// The cartoon look without shaders: two sphere-mapped ramps over an unlit colour, and a dark rim made of
// an inverted, blown-up copy of the mesh.
namespace celshade {

// The ramps, generated from the view (sphere map): the first multiplies the colour, the second adds to it.
constexpr const char* firstRampFile = "images/shade1.png";
constexpr const char* secondRampFile = "images/shade2.png";
constexpr int firstRampSlot = 1;
constexpr int secondRampSlot = 2;

// An outline mesh is named this followed by its mesh's name.
constexpr const char* outlinePrefix = "outline_";

}  // namespace celshade

// Lights the entity only through the two ramps (slots 1 and 2 of its own brush) and makes it full-bright;
// slot 0 keeps what the model brought. Gives 0.
// NOTE: the second ramp is one texture shared by every shaded entity, loaded again only once the engine
// has freed it (ClearWorld).
int apply_celshade(TEntity* entity);

// Empties the two ramp slots again, lowering the brush's slot count once per slot; the entity stays
// full-bright, so it shows its plain colour. Pairs with an earlier apply_celshade. Gives 0.
int remove_celshade(TEntity* entity);

// Gives the mesh a child outline: a smooth-normalled copy pushed out by `width`, turned inside out, in one
// unlit colour (black for none), at the mesh's world position. Outline a mesh while it is unrotated and
// unscaled in the world; afterwards the outline follows it. Gives 0.
int Cel_Outline(TMesh* mesh, std::shared_ptr<SColor> colour, float width);
