"""The level selection screens: their buttons and the scenery that frames them."""
