"""The pictures that only the tutorials show. Asteroids, hazards and gates there are those of the levels."""
