// Compiles the precompiled headers of its kind (cmake/Precompiled.cmake).
