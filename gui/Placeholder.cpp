// This subsystem's sources join this library as they are written.
