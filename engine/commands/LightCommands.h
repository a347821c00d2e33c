#pragma once

class TEntity;
class TLight;

// Lights: directional (1), point (2) and spot (3), at most eight. A null light does nothing but write a debug
// line.
TLight* CreateLight(int type, TEntity* parent);                     // none once eight lights exist
int LightRange(TLight* light, float range);                         // full colour at this distance
int LightColor(TLight* light, float red, float green, float blue);  // colour 0..255
int LightConeAngles(TLight* light, float inner, float outer);       // spot cone, whole angles in degrees
