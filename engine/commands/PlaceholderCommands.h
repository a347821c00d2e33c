#pragma once

// Placeholders: commands of the set that this engine does not offer. Each reads nothing, changes nothing
// and gives 0; nothing in the program calls them.
int LightMesh();        // would light a mesh's vertex colours
int MeshesIntersect();  // would test two meshes for overlap
int CreatePlane();      // would make an endless plane
int AlignToVector();    // would turn an entity along a direction
int LoadAnimSeq();      // would add a sequence from a file
int SetAnimKey();       // would set a key frame
int AddAnimSeq();       // would add an empty sequence
