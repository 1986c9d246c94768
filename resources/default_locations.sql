-- The common injection sites a new diary starts with.
INSERT INTO medlocation (name) VALUES
    ('Abdomen left'),
    ('Abdomen right'),
    ('Thigh left'),
    ('Thigh right'),
    ('Upper arm left'),
    ('Upper arm right'),
    ('Buttock left'),
    ('Buttock right');
