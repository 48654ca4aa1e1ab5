"""Tools that the asset sources share. Modules here declare no assets of their own."""
