"""The pictures of the title screen, the star map, the loading screen, the story comic and the help films."""
