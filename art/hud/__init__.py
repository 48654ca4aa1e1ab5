"""Pictures of the HUD, the overlay, the level intro and the power-up bar."""
