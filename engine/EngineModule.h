#pragma once

// The engine's module: start-up and the index of its engine-wide state.
//
// Engine-wide state (every static the engine keeps, by class; ResetEngineModule puts all of it back):
// - TGlobal: width, height, mode, depth, rate (the graphics opened), ambient_red/green/blue, vbo_enabled,
//   aa, ACSIZE, jitter, j (the jitter table), wireframe, render_list, render_keys, render_sprites,
//   pass_meshes and pass_meshes_of (the camera pass buffers, kept across frames).
// - TEntity: entity_list (every entity, in creation order) and entity_list_changes, live (every entity not
// freed: the handles the
//   commands accept), freed (freed, not yet deleted), free_depth
//   (frees under way), tformed_x/y/z (the last TForm result).
// - TCamera: cam_list (in camera order), projected_x/y/z (the last CameraProject result).
// - TLight: light_list, no_lights (lights counted against max_lights), light_no (the slot counter of a
//   pass), max_lights; gl_light is a constant table.
// - TPick: ent_list (pickable entities), the last pick's picked_x/y/z, picked_nx/ny/nz, picked_time,
//   picked_ent, picked_surface, picked_triangle.
// - TDebug: cno, surf_no, info, show_ents (the debug display's selection), its overlay meshes.
// - TCollisionPair: list (the collision rules), ent_lists (entities by collision type).
// - TTexture: tex_list (every loaded texture); TTextureFilter: filter_list (the load filters).
// - THardwareInfo: the capabilities read when graphics open.
// - The start-up flag of InitEngineModule (the class registry is the platform's).
// State kept on OpenGL (lights switched on, the saved 2D state) belongs to the context, not to this list.

// Builds the engine's module state: runs once, before any other engine call; a second call returns at
// once.
int InitEngineModule();

// Frees every entity and puts every engine-wide static above back to its start value, as if no engine
// call had run since InitEngineModule. For tests, between cases.
void ResetEngineModule();
