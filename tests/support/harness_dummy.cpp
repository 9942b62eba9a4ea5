// Keeps the harness library non-empty before the first helper lands.
