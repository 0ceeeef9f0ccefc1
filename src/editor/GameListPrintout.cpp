// Grows with its screen.
