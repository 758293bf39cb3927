-- Comet slot 3 of the hidden-object scene (see comet.lua).
dofile("ParticleEffectsLibrary/comet.lua")
