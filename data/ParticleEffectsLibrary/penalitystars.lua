-- Stars that burst from the clock and swell as they fly when time is lost.
-- "grow = true;" sets them off.
grow = false

Effect{
  control = "grow",
  picture = "ParticleEffectsLibrary/Pictures/star",
  burst = 11, radius = 8, radial = true, angle = fRange(-12, 12),
  speed = fRange(90, 150), drag = 1.6,
  life = fRange(1.1, 1.5), size = fRange(14, 18), growth = 2.2, spin = fRange(-160, 160),
  colors = { "#fff0a0", "#ffb040", "#ff5020c0", "#c0201000" },
  blend = "normal",
}
