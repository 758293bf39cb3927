-- Comet slot 1 of the hidden-object scene (see comet.lua).
dofile("ParticleEffectsLibrary/comet.lua")
