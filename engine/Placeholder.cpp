// The engine's sources join this library as they are written.
