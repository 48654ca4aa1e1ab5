"""What lies behind the levels: dark, soft and painted from noise."""
