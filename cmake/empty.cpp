// Keeps a layer buildable while its folders are empty.
