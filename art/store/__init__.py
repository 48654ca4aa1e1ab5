"""The store: its front, its rows and their furniture."""
