#pragma once

// Calls into the texture part, which is not built yet: the stubs in TTextureStub.cpp do nothing but say
// so in a debug line.

// Adds the start-up texture filter: empty text (every file name) with flags 9 (colour, mipmapped).
void AddStartupTextureFilter();
// Frees every texture of the texture cache.
void FreeCachedTextures();
